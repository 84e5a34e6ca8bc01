// A skinned dialog's frame from its styles: the frame kind, its caption
// buttons, its window menu, which part of the caption band answers the mouse,
// and the small answers it gives its children.
#include <gtest/gtest.h>

#include "engine/DialogFrame.h"

namespace taramel {
namespace {

// The system's values.
constexpr unsigned kPopup = 0x80000000u, kCaption = 0x00C00000u, kSysMenu = 0x00080000u,
                   kThickFrame = 0x00040000u, kMinBox = 0x00020000u, kMaxBox = 0x00010000u, kModal = 0x80u;
constexpr unsigned kContextHelp = 0x400u, kNoClose = 0x200u;
constexpr unsigned kMessageBox = kPopup | kCaption | kSysMenu | kModal;

TEST(DialogFrame, FrameKindFromStyle)
{
    struct Case {
        unsigned style;
        TDialogFrameKind kind;
    };
    const Case cases[] = {
        {kMessageBox, dfModal},
        {kPopup, dfPopup},
        // One caption bit alone is no caption.
        {kPopup | 0x00800000u | kModal, dfPopup},
        {kPopup | kThickFrame, dfPopup},
        {kCaption | kThickFrame | kModal, dfSizeable},
        {kCaption | kSysMenu, dfSizeable},
        {kCaption | kModal, dfModal},
        {0, dfSizeable},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DialogFrameKind(c.style), c.kind) << std::hex << c.style;
}

TEST(DialogFrame, ButtonsShownAndWorkingByStyle)
{
    struct Case {
        const char* what;
        DialogStyles s;
        bool close, max, min, help;
        bool closeWorks, maxWorks, minWorks, restoreWorks;
        bool big;
    };
    const unsigned sizeable = kCaption | kSysMenu | kThickFrame | kMinBox | kMaxBox;
    const Case cases[] = {
        {"message box", {kMessageBox}, true, false, false, false, true, false, false, false, false},
        {"no closing class", {kMessageBox, 0, kNoClose}, true, false, false, false, false, false, false, false, false},
        {"Close greyed in the menu", {kMessageBox, 0, 0, true}, true, false, false, false, false, false, false, false,
         false},
        {"context help", {kMessageBox, kContextHelp}, true, false, false, true, true, false, false, false, false},
        {"sizeable", {sizeable}, true, true, true, false, true, true, true, false, true},
        {"sizeable, maximised", {sizeable, 0, 0, false, false, true}, true, true, true, false, true, false, true, true,
         true},
        {"sizeable, minimised", {sizeable, 0, 0, false, true, false}, true, true, true, false, true, true, false, true,
         true},
        // Maximize works in the framed kinds only.
        {"modal with boxes", {kMessageBox | kMinBox | kMaxBox}, true, true, true, false, true, false, true, false,
         false},
        {"no window menu", {kPopup | kCaption | kModal}, false, false, false, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        const TDialogFrameKind kind = DialogFrameKind(c.s.Style);
        const CaptionButtonSet b = DialogButtons(c.s, kind);
        EXPECT_EQ(b.VisibleClose, c.close) << c.what;
        EXPECT_EQ(b.VisibleMax, c.max) << c.what;
        EXPECT_EQ(b.VisibleMin, c.min) << c.what;
        EXPECT_EQ(b.VisibleHelp, c.help) << c.what;
        EXPECT_EQ(b.EnabledClose, c.closeWorks) << c.what;
        EXPECT_EQ(b.EnabledMax, c.maxWorks) << c.what;
        EXPECT_EQ(b.EnabledMin, c.minWorks) << c.what;
        EXPECT_EQ(b.EnabledRestore, c.restoreWorks) << c.what;
        EXPECT_EQ(DialogFramedKind(kind), c.big) << c.what;
    }
    EXPECT_TRUE(DialogFramedKind(dfCreated));
    EXPECT_FALSE(DialogHasCaption({kPopup}));
    EXPECT_TRUE(DialogHasCaption({kPopup, 0, 0, false, true}));
}

TEST(DialogFrame, WindowMenuOfAMessageBoxAndOfASizeableDialog)
{
    const auto box = SystemMenuStates(DialogMenuInput({kMessageBox}, dfModal));
    // Restore, Move, Size, Minimize, Maximize, Close.
    const bool boxVisible[6] = {false, true, false, false, false, true};
    const bool boxEnabled[6] = {false, true, true, false, false, true};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(box[i].Visible, boxVisible[i]) << i;
        EXPECT_EQ(box[i].Enabled, boxEnabled[i]) << i;
    }
    // A box that cannot be cancelled offers Close greyed, as its button is.
    EXPECT_FALSE(SystemMenuStates(DialogMenuInput({kMessageBox, 0, kNoClose}, dfModal))[5].Enabled);

    const unsigned sizeable = kCaption | kSysMenu | kThickFrame | kMinBox | kMaxBox;
    const auto zoomed = SystemMenuStates(DialogMenuInput({sizeable, 0, 0, false, false, true}, dfSizeable));
    EXPECT_TRUE(zoomed[0].Visible && zoomed[0].Enabled);    // Restore
    EXPECT_TRUE(zoomed[1].Visible && !zoomed[1].Enabled);   // no Move while maximised
    EXPECT_TRUE(zoomed[2].Visible && zoomed[2].Enabled);    // Size
    EXPECT_TRUE(zoomed[4].Visible && !zoomed[4].Enabled);   // Maximize
    // The just-wrapped kind cannot be sized.
    EXPECT_FALSE(SystemMenuStates(DialogMenuInput({sizeable}, dfCreated))[2].Enabled);
}

// A dialog 300 wide, border 3, caption 19, small buttons 16 x 14 from x 297
// leftwards, 2 apart (as the frame lays them out).
FrameMetrics Dialog(const CaptionButtonSet& b, bool icon)
{
    FrameMetrics m;
    m.Width = 300;
    m.Height = 120;
    m.Border = 3;
    m.Caption = 19;
    m.BigButtons = false;
    m.Buttons = b;
    m.ButtonSizes.fill(TSize{16, 14});
    m.Icon = icon ? TSize{16, 16} : TSize{0, 0};
    m.Client = {3, 22, 297, 117};
    return m;
}

TEST(DialogFrame, HitTestInTheButtonBand)
{
    DialogStyles s{kCaption | kSysMenu | kThickFrame | kMinBox | kMaxBox};
    const FrameMetrics m = Dialog(DialogButtons(s, dfSizeable), true);
    const FrameLayout l = LayoutFrame(m);
    ASSERT_TRUE(l.Shown[cbClose] && l.Shown[cbMax] && l.Shown[cbMin]);
    // Band: rows from (3 + 19 - 14) / 2 = 4 over 14 rows.
    const int y = 10;
    struct Case {
        TPoint p;
        int hit;
    };
    const Case cases[] = {
        {{l.Buttons[cbClose].Left + 2, y}, fhClose},
        {{l.Buttons[cbMax].Left + 2, y}, fhMaxButton},
        {{l.Buttons[cbMin].Left + 2, y}, fhMinButton},
        {{l.Buttons[cbMin].Left - 20, y}, fhCaption},
        {{3, y}, fhSysMenu},
        {{18, y}, fhSysMenu},
        {{19, y}, fhCaption},
        {{l.Buttons[cbClose].Left + 2, 3}, fhNowhere},   // above the band
        {{l.Buttons[cbClose].Left + 2, 18}, fhNowhere},  // below it
        {{l.Buttons[cbClose].Left + 2, 60}, fhNowhere},  // the client
        {{-1, y}, fhNowhere},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DialogHitTest(m, l, c.p, true), c.hit) << c.p.X << "," << c.p.Y;
}

TEST(DialogFrame, HitTestOfAMessageBoxAndItsFaults)
{
    // A message box has no icon: the icon's place is caption, not the menu
    // (a click there neither opens the menu nor closes on a double click).
    const FrameMetrics box = Dialog(DialogButtons({kMessageBox}, dfModal), false);
    const FrameLayout bl = LayoutFrame(box);
    EXPECT_EQ(DialogHitTest(box, bl, {5, 10}, false), fhCaption);
    EXPECT_EQ(DialogHitTest(box, bl, {bl.Buttons[cbClose].Left + 1, 10}, false), fhClose);

    // A class without closing shows Close, and Close does nothing.
    const FrameMetrics noClose = Dialog(DialogButtons({kMessageBox, 0, kNoClose}, dfModal), false);
    const FrameLayout nl = LayoutFrame(noClose);
    ASSERT_TRUE(nl.Shown[cbClose]);
    EXPECT_EQ(DialogHitTest(noClose, nl, {nl.Buttons[cbClose].Left + 1, 10}, false), fhCaption);

    // Close, Minimize and Help without Maximize: the third place is Help,
    // and answers as Help.
    const FrameMetrics help =
        Dialog(DialogButtons({kCaption | kSysMenu | kThickFrame | kMinBox, kContextHelp}, dfSizeable), false);
    const FrameLayout hl = LayoutFrame(help);
    ASSERT_TRUE(hl.Shown[cbHelp] && hl.Shown[cbMin] && !hl.Shown[cbMax]);
    EXPECT_EQ(DialogHitTest(help, hl, {hl.Buttons[cbHelp].Left + 1, 10}, false), fhHelp);
    EXPECT_EQ(DialogHitTest(help, hl, {hl.Buttons[cbMin].Left + 1, 10}, false), fhMinButton);
    EXPECT_LT(hl.Buttons[cbHelp].Left, hl.Buttons[cbMin].Left);
}

TEST(DialogFrame, CaptionTextPlaceAndChildAnswers)
{
    // Border 3, icon 16, BILEFT 4: the text starts at 3 + 16 + 4 + 4 and ends
    // 6 left of the buttons.
    FrameMetrics m = Dialog(DialogButtons({kMessageBox}, dfModal), true);
    m.ButtonLeftMargin = 4;
    FrameLayout l = LayoutFrame(m);
    EXPECT_EQ(l.Text.Left, 27);
    EXPECT_EQ(l.Text.Right, l.Buttons[cbClose].Left - 6);
    m.Icon = {0, 0};
    EXPECT_EQ(LayoutFrame(m).Text.Left, 11);

    EXPECT_EQ(PackBorderOffset(3, 25), 0x00190003u);
    EXPECT_EQ(PackBorderOffset(0, 0), 0u);
    EXPECT_FALSE(DialogDrawsChildBackground(0, 0));
    EXPECT_TRUE(DialogDrawsChildBackground(30, 0));
    EXPECT_TRUE(DialogDrawsChildBackground(0, 5));
}

}  // namespace
}  // namespace taramel
