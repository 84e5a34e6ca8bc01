#include "engine/SkinAnimation.h"

#include <algorithm>

namespace taramel {

std::vector<int> FadeWeights(unsigned time)
{
    const unsigned steps = time / kFadeStepMs;
    if (steps == 0)
        return {};
    const int fall = static_cast<int>(255 / steps);
    std::vector<int> weights;
    weights.reserve(steps + 1);
    for (unsigned i = 0; i <= steps; ++i) {
        // Past 255 steps a whole-number fall would be 0 and the old look
        // would stay until the end: such long fades go down in proportion.
        const int down = fall > 0 ? static_cast<int>(i) * fall : static_cast<int>(i * 255 / steps);
        weights.push_back(std::max(0, 255 - down));
    }
    return weights;
}

}  // namespace taramel
