// A skin change fades each visible form from the look still on the screen to
// its new one, through a window laid over the form, and leaves the form
// showing the new look exactly.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "engine/SkinAnimation_win.h"
#include "tests/frames/FramesFixture.h"

namespace taramel {
namespace {

struct SeenFrame {
    int Weight = 0;
    std::vector<COLORREF> Pixels;
};

// The old look's weight applied to one colour channel, as the fade mixes.
int Mixed(int weight, int before, int after)
{
    return (weight * (before - after) + after * 256) >> 8;
}

class SkinChangeFade : public FramesTest {
protected:
    // Changes the hue with the frames of any fade recorded.
    std::vector<SeenFrame> ChangeHue(int hue)
    {
        std::vector<SeenFrame> frames;
        SetFadeFrameObserver([&frames](HWND output, int weight) {
            int width = 0;
            frames.push_back({weight, ReadWindow(output, width)});
        });
        manager->SetHueOffset(hue);
        SetFadeFrameObserver(nullptr);
        testsupport::Pump(30);
        return frames;
    }
};

TEST_F(SkinChangeFade, AHundredMillisecondsAreThirteenMixedFramesThenTheNewLookExactly)
{
    TForm* form = MakeForm(TFormBorderStyle::bsSingle, biSystemMenu | biMinimize, 20);
    ASSERT_NE(ShowAndAdopt(form), nullptr);
    const HWND w = form->Handle();
    int width = 0;
    const std::vector<COLORREF> before = ReadWindow(w, width);
    ASSERT_EQ(manager->AnimEffects.SkinChanging.Time, 100);

    const std::vector<SeenFrame> frames = ChangeHue(120);
    const std::vector<COLORREF> after = ReadWindow(w, width);
    ASSERT_EQ(frames.size(), 14u);
    const std::vector<int> weights{255, 234, 213, 192, 171, 150, 129, 108, 87, 66, 45, 24, 3, -1};
    ASSERT_NE(before, after) << "the hue changed nothing";
    // Every pixel of every frame: the two looks mixed by the frame's weight.
    for (std::size_t f = 0; f < frames.size(); ++f) {
        EXPECT_EQ(frames[f].Weight, weights[f]);
        ASSERT_EQ(frames[f].Pixels.size(), after.size());
        if (frames[f].Weight < 0)
            continue;
        const int weight = frames[f].Weight;
        int wrong = 0;
        for (std::size_t i = 0; i < after.size(); ++i) {
            const COLORREF b = before[i], a = after[i];
            wrong += frames[f].Pixels[i] != RGB(Mixed(weight, GetRValue(b), GetRValue(a)),
                                                Mixed(weight, GetGValue(b), GetGValue(a)),
                                                Mixed(weight, GetBValue(b), GetBValue(a)));
        }
        EXPECT_EQ(wrong, 0) << "frame " << f;
    }
    EXPECT_EQ(frames.back().Pixels, after) << "the final picture is the form's new look";
    EXPECT_EQ(FindWindowW(L"TOutputWindow", nullptr), nullptr) << "the cover stayed";
}

TEST_F(SkinChangeFade, NoFadeWhenSwitchedOffOrTooShortAndTheCoverNeverStays)
{
    TForm* form = MakeForm(TFormBorderStyle::bsSingle, biSystemMenu | biMinimize, 20);
    ASSERT_NE(ShowAndAdopt(form), nullptr);
    manager->AnimEffects.SkinChanging.Time = 7;
    std::vector<SeenFrame> frames = ChangeHue(60);
    ASSERT_EQ(frames.size(), 1u) << "under one step: the new look at once";
    EXPECT_EQ(frames[0].Weight, -1);

    manager->AnimEffects.SkinChanging.Active = false;
    EXPECT_TRUE(ChangeHue(180).empty());
    EXPECT_EQ(FindWindowW(L"TOutputWindow", nullptr), nullptr);

    // Many changes leave nothing behind.
    manager->AnimEffects.SkinChanging.Active = true;
    manager->AnimEffects.SkinChanging.Time = 16;
    const ProcessHoldings start;
    for (int i = 0; i < 50; ++i)
        ChangeHue(i * 7);
    ExpectNothingKept(start, "50 faded skin changes");
}

}  // namespace
}  // namespace taramel
