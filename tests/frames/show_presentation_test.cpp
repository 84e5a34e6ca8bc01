// A skinned form appears in its finished look in one step: nothing the
// screen shows at its place while it is being shown is a partly painted
// form, the last picture of its presentation is the form itself, and forms
// inside other windows are shown as they are.
#include <windows.h>

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/SkinAnimation_win.h"
#include "tests/frames/FramesFixture.h"
#include "tests/support/ShowWatch_win.h"

namespace taramel {
namespace {

using testsupport::Difference;
using testsupport::ScreenAt;

class ShowPresentation : public FramesTest {
protected:
    void SetUp() override
    {
        FramesTest::SetUp();
        // The program's own skin, as the program shows its forms.
        manager->SetActive(false);
        manager->SetSkinDirectory(TARAMEL_SKINS_DIR);
        manager->SetSkinName("Topaz");
        manager->SetActive(true);
        ASSERT_TRUE(manager->SkinReady());
    }
    TForm* Dialog() { return MakeForm(TFormBorderStyle::bsDialog, biSystemMenu, 60); }
};

TEST_F(ShowPresentation, FormAppearsInOneStep)
{
    TForm* form = Dialog();
    form->HandleNeeded();
    RECT place;
    GetWindowRect(form->Handle(), &place);
    // The desktop behind, before anything is shown.
    const std::vector<COLORREF> behind = ScreenAt(place);
    std::vector<int> presented;
    SetFadeFrameObserver([&presented](HWND, int weight) { presented.push_back(weight); });
    testsupport::TShowWatch watch;
    watch.Run(form->Handle(), [form] { form->Show(); });
    SetFadeFrameObserver(nullptr);
    testsupport::Pump(50);
    ASSERT_NE(ProviderOfWindow(form->Handle()), nullptr) << "taken over before it showed";
    const std::vector<COLORREF> shown = ScreenAt(place);
    ASSERT_NE(shown, behind);
    // One presentation without fading: the final picture only.
    EXPECT_EQ(presented, std::vector<int>{-1});
    ASSERT_FALSE(watch.Pictures.empty());
    for (std::size_t i = 0; i < watch.Pictures.size(); ++i)
        EXPECT_TRUE(watch.Pictures[i] == behind || watch.Pictures[i] == shown)
            << "picture " << i << " of " << watch.Pictures.size()
            << " is neither the desktop nor the form: " << Difference(watch.Pictures[i], shown, place.right - place.left);
}

TEST_F(ShowPresentation, EveryShowingIsPresentedAndAParentedFormIsNot)
{
    TForm* form = Dialog();
    int presentations = 0;
    SetFadeFrameObserver([&presentations](HWND, int weight) { presentations += weight == -1 ? 1 : 0; });
    for (int i = 0; i < 3; ++i) {
        form->Show();
        testsupport::Pump(20);
        form->Hide();
        testsupport::Pump(20);
    }
    EXPECT_EQ(presentations, 3);

    // A form inside another form's client area.
    TForm* inner = MakeForm(TFormBorderStyle::bsSingle, biSystemMenu, 10);
    inner->HandleNeeded();
    SetWindowLongW(inner->Handle(), GWL_STYLE, (GetWindowLongW(inner->Handle(), GWL_STYLE) & ~WS_POPUP) | WS_CHILD);
    ::SetParent(inner->Handle(), form->Handle());
    form->Show();
    testsupport::Pump(20);
    presentations = 0;
    inner->Show();
    testsupport::Pump(20);
    EXPECT_EQ(presentations, 0);
    SetFadeFrameObserver(nullptr);
    inner->Hide();
    ::SetParent(inner->Handle(), nullptr);
    SetWindowLongW(inner->Handle(), GWL_STYLE, (GetWindowLongW(inner->Handle(), GWL_STYLE) & ~WS_CHILD) | WS_POPUP);
}

TEST_F(ShowPresentation, NoPresentationWhenTheManagerSaysSo)
{
    manager->AnimEffects.DialogShow.Active = false;
    TForm* form = Dialog();
    int presentations = 0;
    SetFadeFrameObserver([&presentations](HWND, int) { ++presentations; });
    form->Show();
    testsupport::Pump(20);
    SetFadeFrameObserver(nullptr);
    EXPECT_EQ(presentations, 0);
    EXPECT_TRUE(IsWindowVisible(form->Handle()));
}

}  // namespace
}  // namespace taramel
