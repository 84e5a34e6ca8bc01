#include "engine/SkinAnimation.h"

#include <gtest/gtest.h>

namespace taramel {
namespace {

TEST(FadeWeights, AHundredMillisecondsAreThirteenFramesDownToThree)
{
    EXPECT_EQ(FadeWeights(100), (std::vector<int>{255, 234, 213, 192, 171, 150, 129, 108, 87, 66, 45, 24, 3}));
}

TEST(FadeWeights, StepsFromTheTime)
{
    struct Case {
        unsigned Time;
        std::size_t Frames;
        int Last;
    };
    // Under one step: no fade at all. A single step: old, then new. Past
    // 255 steps (2048 ms and more) the fade still goes all the way down.
    for (const Case& c : {Case{0, 0, 0}, Case{7, 0, 0}, Case{8, 2, 0}, Case{15, 2, 0}, Case{16, 3, 1},
                          Case{2040, 256, 0}, Case{2048, 257, 0}, Case{65535, 8192, 0}}) {
        const std::vector<int> w = FadeWeights(c.Time);
        ASSERT_EQ(w.size(), c.Frames) << c.Time;
        if (!w.empty()) {
            EXPECT_EQ(w.front(), 255) << c.Time;
            EXPECT_EQ(w.back(), c.Last) << c.Time;
        }
        for (std::size_t i = 1; i < w.size(); ++i)
            EXPECT_LE(w[i], w[i - 1]) << c.Time;
        if (w.size() > 100) {
            EXPECT_NEAR(w[w.size() / 2], 128, 1) << c.Time;
        }
    }
}

}  // namespace
}  // namespace taramel
