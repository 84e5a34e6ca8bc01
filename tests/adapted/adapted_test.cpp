// Framework controls named in the skin manager's ThirdParty lists, adopted
// by a form's adapter: a status bar and a bitmap button through window
// wrappers, a speed button (no window of its own) through a handler in front
// of its window procedure. Read back from the screen over the adapted test
// skins, still working, back to the system's look when the skin goes, and
// leaving nothing behind.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "controls/BitBtn.h"
#include "controls/SpeedButton.h"
#include "controls/StatusBar.h"
#include "engine/SkinCommand_win.h"
#include "engine/SkinDelivery_win.h"
#include "engine/SkinManager_win.h"
#include "framework/Application.h"
#include "framework/Form.h"
#include "framework/Unicode.h"
#include "tests/support/MessagePump.h"
#include "tests/support/PixelCanvas.h"
#include "tests/support/ScreenPixels_win.h"
#include "tools/common/ScreenPicture_win.h"
#include "windows/BitBtnWnd_win.h"
#include "windows/CtrlAdapter_win.h"
#include "windows/SkinProvider_win.h"
#include "windows/StatusBarWnd_win.h"

namespace taramel {
namespace {

using testsupport::Pump;
using testsupport::TObjectCounts;
using testsupport::TScreenPixels;

// The adapted test skins' colours (tests/data/skins/Adapted/make_pictures.py).
const COLORREF kButtonBorder[3] = {RGB(100, 100, 100), RGB(0, 200, 0), RGB(200, 0, 0)};
const COLORREF kSpeedBorder[3] = {RGB(0, 0, 200), RGB(0, 160, 160), RGB(160, 0, 160)};
const COLORREF kFlatBorder[3] = {RGB(200, 200, 0), RGB(0, 100, 0), RGB(100, 0, 0)};
constexpr COLORREF kGrip = RGB(10, 200, 10);
constexpr COLORREF kPanelFrame = RGB(250, 150, 50);
constexpr COLORREF kDivider = RGB(50, 250, 150);
constexpr COLORREF kBar = RGB(0, 0, 160);         // STATUSBAR's COLOR 10485760
constexpr COLORREF kBarText = RGB(255, 255, 255);  // STATUSBAR's FONTCOLOR
constexpr COLORREF kButtonText = RGB(0, 0, 0);     // BUTTON's FONTCOLOR
// The bitmap button's glyph: a square of this colour in a frame of the
// see-through colour (its bottom-left pixel).
constexpr COLORREF kGlyph = RGB(255, 0, 128);
constexpr int kGlyphSize = 16;

std::string SkinFolder()
{
    return std::string(TARAMEL_TEST_DATA) + "\\skins\\Adapted";
}

// The pixels of a window's client area as its own DC shows them.
class TClientPixels {
public:
    explicit TClientPixels(HWND window)
    {
        RECT r;
        GetClientRect(window, &r);
        width_ = r.right;
        height_ = r.bottom;
        testsupport::TPixelCanvas canvas(width_, height_);
        HDC dc = GetDC(window);
        BitBlt(canvas.Dc(), 0, 0, width_, height_, dc, 0, 0, SRCCOPY);
        ReleaseDC(window, dc);
        pixels_ = canvas.Pixels();
    }
    COLORREF At(int x, int y) const { return pixels_.at(static_cast<std::size_t>(y * width_ + x)); }
    // How many pixels of `c` lie in `r`.
    int Count(COLORREF c, RECT r) const
    {
        int n = 0;
        for (int y = std::max<int>(0, r.top); y < std::min<int>(height_, r.bottom); ++y)
            for (int x = std::max<int>(0, r.left); x < std::min<int>(width_, r.right); ++x)
                n += At(x, y) == c ? 1 : 0;
        return n;
    }

private:
    int width_ = 0, height_ = 0;
    std::vector<COLORREF> pixels_;
};

// The leftmost and rightmost columns holding colour `c` in a window (-1 when none).
std::pair<int, int> Columns(const TScreenPixels& p, COLORREF c)
{
    int first = -1, last = -1;
    for (int x = 0; x < p.Width(); ++x)
        for (int y = 0; y < p.Height(); ++y)
            if (p.At(x, y) == c) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

void MakeGlyph(TBitmap& glyph)
{
    glyph.SetPixelFormat(TPixelFormat::pf24bit);
    glyph.SetSize(kGlyphSize, kGlyphSize);
    for (int y = 0; y < kGlyphSize; ++y)
        for (int x = 0; x < kGlyphSize; ++x) {
            const bool frame = x == 0 || y == 0 || x == kGlyphSize - 1 || y == kGlyphSize - 1;
            const COLORREF c = frame ? RGB(255, 0, 255) : kGlyph;
            std::uint8_t* px = glyph.ScanLine(y) + x * 3;
            px[0] = GetBValue(c), px[1] = GetGValue(c), px[2] = GetRValue(c);
        }
}

// A form holding one control of each adopted kind; shown, not yet adapted.
struct TAdaptedForm {
    TForm* Form = nullptr;
    TStatusBar* Bar = nullptr;
    TBitBtn* BitBtn = nullptr;
    TSpeedButton* Speed = nullptr;
    int BitBtnClicks = 0;
    int SpeedClicks = 0;

    // `tag`: the form's Tag (-98 keeps the hook away; any other has the
    // form adopted, its frame skinned, before the test adapts its controls).
    explicit TAdaptedForm(int tag)
    {
        Form = new TForm(Application);
        Form->Tag = tag;
        Form->AfterConstruction();
        Form->SetBounds(60, 60, 420, 200);
        Form->EndLoadingAll();
        Bar = new TStatusBar(Form);
        Bar->SizeGrip = true;
        Bar->SetParent(Form);
        Bar->SetHeight(22);
        Bar->SetPanels({{120, "Первая", TAlignment::taLeftJustify}, {120, "Вторая", TAlignment::taCenter},
                        {60, "", TAlignment::taLeftJustify}});
        BitBtn = new TBitBtn(Form);
        BitBtn->SetParent(Form);
        BitBtn->SetBounds(10, 10, 140, 32);
        BitBtn->SetCaption("Кнопка");
        MakeGlyph(BitBtn->Glyph);
        BitBtn->OnClick = [this](TObject*) { ++BitBtnClicks; };
        Speed = new TSpeedButton(Form);
        Speed->SetParent(Form);
        Speed->SetBounds(170, 10, 80, 30);
        Speed->SetCaption("Быстро");
        Speed->OnClick = [this](TObject*) { ++SpeedClicks; };
        Form->Show();
        if (tag != kNoAutoSkinTag) {
            SetForegroundWindow(Form->Handle());
            SetActiveWindow(Form->Handle());
            testsupport::PumpUntil([this] { return ProviderOfWindow(Form->Handle()) != nullptr; }, 500);
        }
        Pump(50);
    }
    ~TAdaptedForm()
    {
        delete Form;
        Pump(20);
    }
    TAdaptedForm(const TAdaptedForm&) = delete;
    TAdaptedForm& operator=(const TAdaptedForm&) = delete;

    void Redraw() const
    {
        RedrawWindow(Form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        Pump(30);
    }
    // The speed button's pixels in the form's client area.
    RECT SpeedRect() const { return Speed->BoundsRect(); }
    COLORREF SpeedBorder() const
    {
        const RECT r = SpeedRect();
        return TClientPixels(Form->Handle()).At(r.left + 1, (r.top + r.bottom) / 2);
    }
    LPARAM SpeedCentre() const
    {
        const RECT r = SpeedRect();
        return MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    // Puts the system's pointer over the speed button (so that the form's
    // mouse tracking does not see it leave at once) and tells the form.
    void MouseOverSpeed() const
    {
        const RECT r = SpeedRect();
        POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ClientToScreen(Form->Handle(), &p);
        SetCursorPos(p.x, p.y);
        SendMessageW(Form->Handle(), WM_MOUSEMOVE, 0, SpeedCentre());
        Pump(20);
    }
};

class Adapted : public ::testing::Test {
protected:
    void SetUp() override
    {
        manager = std::make_unique<TsSkinManager>(nullptr);
        manager->SetActive(false);
        manager->SetSkinDirectory(SkinFolder());
        manager->SetSkinName("Panels");
        manager->SetActive(true);
        ASSERT_TRUE(manager->SkinReady());
        manager->ThirdParty.Texts[tpStatusBar] = "TStatusBar";
        manager->ThirdParty.Texts[tpBitBtns] = "TBitBtn";
        manager->ThirdParty.Texts[tpSpeedButton] = "TSpeedButton";
        manager->BeginLoading();
        manager->EndLoading();
        SetCursorPos(0, 0);
    }
    void TearDown() override
    {
        Pump(20);
        manager.reset();
    }
    std::unique_ptr<TsSkinManager> manager;
};

TEST_F(Adapted, StatusBarIsPaintedFromItsSectionWithPanelFramesGripAndTexts)
{
    TAdaptedForm f(kNoAutoSkinTag);
    TacCtrlAdapter adapter(nullptr);
    adapter.AddAllItems(f.Form);
    auto* wrapper = dynamic_cast<TacStatusBarWnd*>(TacMainWnd::FromWindow(f.Bar->Handle()));
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->SkinData().SkinSection(), "STATUSBAR");
    f.Redraw();
    const TScreenPixels p(f.Bar->Handle());
    const int middle = p.Height() / 2;
    // Each panel's frame (the area less a pixel all round, the frame two
    // pixels wide); the section's colour inside; the grip at the bottom right.
    EXPECT_EQ(p.At(1, middle), kPanelFrame);
    EXPECT_EQ(p.At(2, middle), kPanelFrame);
    EXPECT_EQ(p.At(122, middle), kPanelFrame);
    EXPECT_EQ(p.At(60, 3), kBar);
    EXPECT_EQ(p.At(0, 0), kBar);
    EXPECT_EQ(p.At(p.Width() - 3, p.Height() - 3), kGrip);
    EXPECT_GE(p.Count(kGrip), 12 * 12 - 4);
    EXPECT_EQ(p.Count(kDivider), 0);
    // The texts in the section's font colour, the second centred.
    const TClientPixels c(f.Bar->Handle());
    EXPECT_GT(c.Count(kBarText, {4, 3, 60, p.Height() - 3}), 10);
    EXPECT_EQ(c.Count(kBarText, {124, 3, 150, p.Height() - 3}), 0);
    EXPECT_GT(c.Count(kBarText, {150, 3, 210, p.Height() - 3}), 10);
    EXPECT_EQ(c.Count(kBarText, {243, 0, p.Width(), p.Height()}), 0);
}

TEST_F(Adapted, StatusBarFollowsItsTextsAndANewSkinWithDividers)
{
    TAdaptedForm f(kNoAutoSkinTag);
    TacCtrlAdapter adapter(nullptr);
    adapter.AddAllItems(f.Form);
    auto* wrapper = dynamic_cast<TacStatusBarWnd*>(TacMainWnd::FromWindow(f.Bar->Handle()));
    ASSERT_NE(wrapper, nullptr);
    // New texts reach the bar and its skinned picture.
    f.Bar->SetPanels({{120, "", TAlignment::taLeftJustify}, {180, "Ответ готов", TAlignment::taRightJustify}});
    Pump(30);
    const StatusBarContent content = wrapper->Content();
    ASSERT_EQ(content.Panels.size(), 2u);
    EXPECT_EQ(content.Panels[0].Text, "");
    EXPECT_EQ(content.Panels[1].Text, "Ответ готов");
    EXPECT_EQ(content.Panels[1].Alignment, TAlignment::taRightJustify);
    EXPECT_TRUE(content.SizeGrip);
    const int height = f.Bar->Height();
    {
        const TClientPixels c(f.Bar->Handle());
        EXPECT_EQ(c.Count(kBarText, {0, 0, 120, height}), 0);
        EXPECT_GT(c.Count(kBarText, {120, 0, f.Bar->Width(), height}), 20);
    }
    // A simple text alone: one frame round the whole bar.
    f.Bar->SetPanels({});
    f.Bar->SetSimpleText("Просто текст");
    Pump(30);
    EXPECT_TRUE(wrapper->Content().Panels.empty());
    EXPECT_EQ(wrapper->Content().SimpleText, "Просто текст");
    {
        const TScreenPixels p(f.Bar->Handle());
        EXPECT_EQ(p.At(0, height / 2), kPanelFrame);
        EXPECT_EQ(p.At(p.Width() / 2, 0), kPanelFrame);
    }
    // The other skin has no panel frames: a divider between neighbours.
    f.Bar->SetPanels({{120, "Первая", TAlignment::taLeftJustify}, {120, "Вторая", TAlignment::taLeftJustify}});
    manager->SetSkinName("Dividers");
    ASSERT_TRUE(manager->SkinReady());
    f.Redraw();
    const TScreenPixels p(f.Bar->Handle());
    EXPECT_EQ(p.Count(kPanelFrame), 0);
    // Two pixels each side of the first panel's right edge (119 after the
    // panel's one-pixel inset), inside the bar's top and bottom pixel.
    EXPECT_EQ(p.At(117, height / 2), kDivider);
    EXPECT_EQ(p.At(118, height / 2), kDivider);
    EXPECT_EQ(p.At(121, height / 2), kBar);
    EXPECT_EQ(Columns(p, kDivider), std::make_pair(116, 119));
    EXPECT_EQ(p.At(60, 0), kBar);
}

TEST_F(Adapted, BitBtnShowsItsGlyphBesideTheCaptionAndStillClicks)
{
    TAdaptedForm f(kNoAutoSkinTag);
    TacCtrlAdapter adapter(nullptr);
    adapter.AddAllItems(f.Form);
    HWND button = f.BitBtn->Handle();
    auto* wrapper = dynamic_cast<TacBitBtnWnd*>(TacMainWnd::FromWindow(button));
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->SkinData().SkinSection(), "BUTTON");
    f.Redraw();
    std::pair<int, int> glyph;
    {
        const TScreenPixels p(button);
        // Normal, or hot while focused.
        EXPECT_EQ(p.At(1, p.Height() / 2), kButtonBorder[wrapper->CurrentState()]);
        // The whole glyph but its see-through frame, left of the caption,
        // the pair centred.
        EXPECT_EQ(p.Count(kGlyph), (kGlyphSize - 2) * (kGlyphSize - 2));
        glyph = Columns(p, kGlyph);
        const auto text = Columns(p, kButtonText);
        ASSERT_GE(glyph.first, 0);
        ASSERT_GE(text.first, 0);
        EXPECT_GT(text.first, glyph.second + TacBitBtnWnd::kSpacing - 1);
        EXPECT_LE(std::abs(glyph.first - (p.Width() - text.second - 1)), 4);
    }
    // Pressed: the pressed border, the glyph a pixel further right and down.
    const LPARAM centre = MAKELPARAM(70, 16);
    SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, centre);
    Pump(20);
    {
        const TScreenPixels p(button);
        EXPECT_EQ(wrapper->CurrentState(), 2);
        EXPECT_EQ(p.At(1, p.Height() / 2), kButtonBorder[2]);
        EXPECT_EQ(Columns(p, kGlyph).first, glyph.first + 1);
    }
    SendMessageW(button, WM_LBUTTONUP, 0, centre);
    Pump(20);
    EXPECT_EQ(f.BitBtnClicks, 1);
    // Disabled: the glyph dimmed with the rest of the button, still there.
    f.BitBtn->SetEnabled(false);
    Pump(30);
    const TScreenPixels p(button);
    EXPECT_EQ(p.Count(kGlyph), 0);
    const int gy = p.Height() / 2;
    const COLORREF dimmed = p.At(glyph.first + 3, gy);
    EXPECT_NE(dimmed, p.At(glyph.first - 3, gy));
    EXPECT_GT(GetRValue(dimmed), GetGValue(dimmed) + 30);
}

TEST_F(Adapted, SpeedButtonIsPaintedInItsStatesAndStillClicks)
{
    TAdaptedForm f(kNoAutoSkinTag);
    TacCtrlAdapter adapter(nullptr);
    adapter.AddAllItems(f.Form);
    ASSERT_EQ(adapter.GraphCount(), 1);
    EXPECT_EQ(adapter.GetGraphItem(0)->Control, f.Speed);
    EXPECT_EQ(adapter.GetGraphItem(0)->SkinData->SkinSection(), "SPEEDBUTTON");
    EXPECT_EQ(f.Speed->Perform(SM_ALPHACMD, MakeSkinWParam(CMD_IS_SKINNED), 0), 1);
    f.Redraw();
    EXPECT_EQ(f.SpeedBorder(), kSpeedBorder[0]);
    f.MouseOverSpeed();
    EXPECT_EQ(adapter.GetGraphItem(0)->Handler->SkinState(), 1);
    EXPECT_EQ(f.SpeedBorder(), kSpeedBorder[1]);
    SendMessageW(f.Form->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, f.SpeedCentre());
    Pump(20);
    EXPECT_EQ(f.SpeedBorder(), kSpeedBorder[2]);
    SendMessageW(f.Form->Handle(), WM_LBUTTONUP, 0, f.SpeedCentre());
    Pump(20);
    EXPECT_EQ(f.SpeedClicks, 1);
    EXPECT_EQ(f.SpeedBorder(), kSpeedBorder[1]);
    // The caption in the hot look's font colour (HOTFONTCOLOR 128).
    const RECT r = f.SpeedRect();
    EXPECT_GT(TClientPixels(f.Form->Handle()).Count(RGB(128, 0, 0), r), 10);
    // The mouse moves on to the form.
    SendMessageW(f.Form->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 100));
    Pump(20);
    EXPECT_EQ(adapter.GetGraphItem(0)->Handler->SkinState(), 0);
    EXPECT_EQ(f.SpeedBorder(), kSpeedBorder[0]);
}

TEST_F(Adapted, WhichSpeedButtonsGetAHandler)
{
    TAdaptedForm f(kNoAutoSkinTag);
    auto* flat = new TSpeedButton(f.Form);
    flat->SetParent(f.Form);
    flat->SetBounds(260, 10, 60, 30);
    flat->SetFlat(true);
    auto* excluded = new TSpeedButton(f.Form);
    excluded->Tag = kNoAutoSkinTag;
    excluded->SetParent(f.Form);
    excluded->SetBounds(330, 10, 60, 30);
    TSpeedButton orphan(nullptr);
    TacCtrlAdapter adapter(nullptr);
    adapter.AddAllItems(f.Form);
    adapter.AddGraphItem(&orphan);
    adapter.AddGraphItem(excluded);
    ASSERT_EQ(adapter.GraphCount(), 2);
    EXPECT_EQ(adapter.GetGraphItem(1)->Control, flat);
    EXPECT_EQ(adapter.GetGraphItem(1)->SkinData->SkinSection(), "SPEEDBUTTON_SMALL");
    EXPECT_EQ(excluded->Perform(SM_ALPHACMD, MakeSkinWParam(CMD_IS_SKINNED), 0), 0);
    EXPECT_EQ(orphan.Perform(SM_ALPHACMD, MakeSkinWParam(CMD_IS_SKINNED), 0), 0);
    f.Redraw();
    const TClientPixels c(f.Form->Handle());
    EXPECT_EQ(c.At(261, 25), kFlatBorder[0]);
    EXPECT_NE(c.At(331, 25), kSpeedBorder[0]);
    // A second walk, or a second adapter, hooks nothing twice.
    adapter.AddAllItems(f.Form);
    EXPECT_EQ(adapter.GraphCount(), 2);
    TacCtrlAdapter second(nullptr);
    second.AddAllItems(f.Form);
    EXPECT_EQ(second.GraphCount(), 0);
}

TEST_F(Adapted, SpeedButtonHandlerGivesTheProcedureBackOnlyWhenItIsStillInFront)
{
    TAdaptedForm f(kNoAutoSkinTag);
    const auto isSkinned = [&] { return f.Speed->Perform(SM_ALPHACMD, MakeSkinWParam(CMD_IS_SKINNED), 0); };
    {
        TacCtrlAdapter adapter(nullptr);
        adapter.AddAllItems(f.Form);
        ASSERT_EQ(isSkinned(), 1);
    }
    // The adapter is gone: the button's own procedure and look again.
    EXPECT_EQ(isSkinned(), 0);
    f.Redraw();
    EXPECT_NE(f.SpeedBorder(), kSpeedBorder[0]);

    // Someone else puts a procedure in front after the handler: it stays in
    // front when the handler goes, and what it passes on reaches the
    // button's own procedure.
    int seen = 0;
    {
        TacCtrlAdapter adapter(nullptr);
        adapter.AddAllItems(f.Form);
        TWindowProc kept = f.Speed->WindowProc;
        f.Speed->WindowProc = [&seen, kept](TMessage& m) {
            ++seen;
            kept(m);
        };
        ASSERT_EQ(isSkinned(), 1);
    }
    seen = 0;
    EXPECT_EQ(isSkinned(), 0);
    EXPECT_EQ(seen, 1);
    SendMessageW(f.Form->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, f.SpeedCentre());
    SendMessageW(f.Form->Handle(), WM_LBUTTONUP, 0, f.SpeedCentre());
    Pump(20);
    EXPECT_EQ(f.SpeedClicks, 1);
}

TEST_F(Adapted, SpeedButtonFreedBeforeItsAdapterIsSweptAway)
{
    TAdaptedForm f(kNoAutoSkinTag);
    TacCtrlAdapter adapter(nullptr);
    adapter.AddAllItems(f.Form);
    ASSERT_EQ(adapter.GraphCount(), 1);
    const int components = f.Speed->ComponentCount();
    delete f.Speed;
    f.Speed = nullptr;
    EXPECT_TRUE(adapter.GetGraphItem(0)->Handler->Destroyed());
    EXPECT_EQ(adapter.GetGraphItem(0)->Handler->Button(), nullptr);
    adapter.CleanItems();
    EXPECT_EQ(adapter.GraphCount(), 0);
    EXPECT_EQ(components, 1);  // the handler's watch, freed with the button
    // A new button takes a new handler.
    auto* again = new TSpeedButton(f.Form);
    again->SetParent(f.Form);
    again->SetBounds(170, 10, 80, 30);
    adapter.AddAllItems(f.Form);
    ASSERT_EQ(adapter.GraphCount(), 1);
    EXPECT_EQ(again->Perform(SM_ALPHACMD, MakeSkinWParam(CMD_IS_SKINNED), 0), 1);
    // The form goes first this time: the adapter frees its items after.
    delete f.Form;
    f.Form = nullptr;
}

TEST_F(Adapted, AllThreeGoBackToTheSystemLookWhenTheSkinGoes)
{
    TAdaptedForm f(kNoAutoSkinTag);
    TacCtrlAdapter adapter(nullptr);
    adapter.AddAllItems(f.Form);
    f.Redraw();
    ASSERT_EQ(TScreenPixels(f.Bar->Handle()).Count(kGrip) > 0, true);
    manager->SetActive(false);
    f.Redraw();
    const TScreenPixels bar(f.Bar->Handle());
    EXPECT_EQ(bar.Count(kBar), 0);
    EXPECT_EQ(bar.Count(kPanelFrame), 0);
    EXPECT_EQ(bar.Count(kGrip), 0);
    const TScreenPixels button(f.BitBtn->Handle());
    EXPECT_EQ(button.Count(kButtonBorder[0]), 0);
    EXPECT_EQ(button.Count(kGlyph), 0);
    EXPECT_NE(f.SpeedBorder(), kSpeedBorder[0]);
    EXPECT_EQ(TClientPixels(f.Form->Handle()).Count(kSpeedBorder[0], f.SpeedRect()), 0);
    // They still work in their own look.
    SendMessageW(f.BitBtn->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 10));
    SendMessageW(f.BitBtn->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(20, 10));
    Pump(20);
    EXPECT_EQ(f.BitBtnClicks, 1);
    // And take the skin again when it comes back.
    manager->SetActive(true);
    f.Redraw();
    EXPECT_GT(TScreenPixels(f.Bar->Handle()).Count(kGrip), 100);
    EXPECT_EQ(f.SpeedBorder(), kSpeedBorder[0]);
    EXPECT_GT(TScreenPixels(f.BitBtn->Handle()).Count(kGlyph), 100);
}

TEST_F(Adapted, ManyFormsComeAndGoWithoutLeavingObjects)
{
    const auto cycle = [] {
        TAdaptedForm f(0);
        TacCtrlAdapter adapter(nullptr);
        adapter.AddAllItems(f.Form);
        f.Redraw();
        f.MouseOverSpeed();
        SendMessageW(f.Form->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, f.SpeedCentre());
        SendMessageW(f.Form->Handle(), WM_LBUTTONUP, 0, f.SpeedCentre());
        f.Bar->SetSimpleText("Цикл");
        f.BitBtn->SetEnabled(false);
        Pump(10);
    };
    // The form freed before its adapter.
    const auto formFirst = [] {
        TAdaptedForm f(kNoAutoSkinTag);
        TacCtrlAdapter adapter(nullptr);
        adapter.AddAllItems(f.Form);
        f.Redraw();
        delete f.Form;
        f.Form = nullptr;
    };
    cycle();
    formFirst();
    SetCursorPos(0, 0);
    Pump(50);
    const TObjectCounts before = TObjectCounts::Take();
    for (int i = 0; i < 15; ++i) {
        cycle();
        formFirst();
    }
    SetCursorPos(0, 0);
    Pump(50);
    const TObjectCounts after = TObjectCounts::Take();
    EXPECT_LE(after.gdi, before.gdi + 2) << before.gdi << " -> " << after.gdi;
    EXPECT_LE(after.user, before.user + 2) << before.user << " -> " << after.user;
    EXPECT_LE(after.handles, before.handles + 4) << before.handles << " -> " << after.handles;
}

// A form's skin provider keeps its own adapter: the controls present when it
// starts are adopted at once, a control made later as soon as its window is,
// and all of them get their own look back when the provider goes.
TEST_F(Adapted, SkinProviderAdoptsItsFormsControlsNowAndLaterAndLetsThemGo)
{
    TAdaptedForm f(kNoAutoSkinTag);
    const auto isSkinned = [](HWND window) { return AskWindow(window, CMD_IS_SKINNED); };
    auto provider = std::make_unique<TsSkinProvider>(nullptr, f.Form);
    EXPECT_TRUE(isSkinned(f.Bar->Handle()));
    EXPECT_TRUE(isSkinned(f.BitBtn->Handle()));
    EXPECT_EQ(provider->Adapter().GraphCount(), 1);

    auto* later = new TBitBtn(f.Form);
    later->SetParent(f.Form);
    later->SetBounds(10, 60, 140, 32);
    later->SetCaption("Позже");
    Pump(20);
    ASSERT_TRUE(later->HandleAllocated());
    EXPECT_TRUE(isSkinned(later->Handle()));
    EXPECT_EQ(provider->Adapter().Count(), 3);
    // Clicks still reach the control through its wrapper.
    int clicks = 0;
    later->OnClick = [&clicks](TObject*) { ++clicks; };
    SendMessageW(later->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 10));
    SendMessageW(later->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(20, 10));
    Pump(20);
    EXPECT_EQ(clicks, 1);

    provider.reset();
    for (HWND window : {f.Bar->Handle(), f.BitBtn->Handle(), later->Handle()})
        EXPECT_FALSE(isSkinned(window));
    EXPECT_EQ(f.Speed->Perform(SM_ALPHACMD, MakeSkinWParam(CMD_IS_SKINNED), 0), 0);
}

// Not a check: the three adopted controls (and a flat speed button and a
// disabled bitmap button) over the test skin with panel frames, written as a BMP of the form to the file TARAMEL_ADAPTED_PICTURE names (run
// with --gtest_also_run_disabled_tests inside a virtual desktop).
TEST_F(Adapted, DISABLED_Picture)
{
    const char* path = std::getenv("TARAMEL_ADAPTED_PICTURE");
    ASSERT_NE(path, nullptr);
    TAdaptedForm f(0);
    auto* flat = new TSpeedButton(f.Form);
    flat->SetParent(f.Form);
    flat->SetBounds(270, 10, 80, 30);
    flat->SetFlat(true);
    flat->SetCaption("Плоская");
    auto* disabled = new TBitBtn(f.Form);
    disabled->SetParent(f.Form);
    disabled->SetBounds(10, 60, 140, 32);
    disabled->SetCaption("Выключена");
    MakeGlyph(disabled->Glyph);
    disabled->SetEnabled(false);
    TacCtrlAdapter adapter(nullptr);
    adapter.AddAllItems(f.Form);
    f.MouseOverSpeed();
    f.Redraw();
    Pump(300);
    RECT r;
    GetWindowRect(f.Form->Handle(), &r);
    EXPECT_TRUE(tools::SaveScreen(r, Widen(path)));
}

}  // namespace
}  // namespace taramel
