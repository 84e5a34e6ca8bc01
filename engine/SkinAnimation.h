// The timing of the cross-fades that present a form's new look.
#pragma once

#include <vector>

namespace taramel {

// Milliseconds between two frames of a fade.
constexpr unsigned kFadeStepMs = 8;

// The old picture's weight (255 all old, 0 all new) in each frame of a fade
// lasting `time` ms: time div 8 steps, the weight starting at 255 and going
// down by 255 div steps each frame, never below 0 (in proportion to the step
// for fades of more than 255 steps, where that fall would be 0). Empty when
// the time is shorter than one step (the new look comes in one step).
std::vector<int> FadeWeights(unsigned time);

}  // namespace taramel
