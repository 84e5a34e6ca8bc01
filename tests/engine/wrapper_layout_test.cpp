#include "engine/WrapperLayout.h"

#include <gtest/gtest.h>

namespace taramel {
namespace {

TEST(StdButtonKindTest, StylesMakeTheKindTheSystemDraws)
{
    struct Case {
        unsigned style;
        TStdButtonKind kind;
    };
    const Case cases[] = {
        {0x0, TStdButtonKind::Push},       // BS_PUSHBUTTON
        {0x1, TStdButtonKind::Push},       // BS_DEFPUSHBUTTON
        {0x2, TStdButtonKind::Check},      // BS_CHECKBOX
        {0x3, TStdButtonKind::Check},      // BS_AUTOCHECKBOX
        {0x5, TStdButtonKind::Check},      // BS_3STATE
        {0x6, TStdButtonKind::Check},      // BS_AUTO3STATE
        {0x4, TStdButtonKind::Radio},      // BS_RADIOBUTTON
        {0x9, TStdButtonKind::Radio},      // BS_AUTORADIOBUTTON
        {0x7, TStdButtonKind::GroupBox},   // BS_GROUPBOX
        {0xB, TStdButtonKind::OwnerDraw},  // draws itself: never a check box
        {0x2003, TStdButtonKind::Check},   // other style bits do not change the kind
        {0x50010001, TStdButtonKind::Push},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StdButtonKind(c.style), c.kind) << std::hex << c.style;
}

TEST(PushButtonStateTest, PressedWinsThenDisabledThenAnyEmphasis)
{
    struct Case {
        PushButtonInput in;
        int state;
    };
    const Case cases[] = {
        {{true, true, false, false, false}, 2},
        {{true, false, false, false, false}, 2},
        {{false, false, true, true, true}, 0},
        {{false, true, true, false, false}, 1},
        {{false, true, false, true, false}, 1},
        {{false, true, false, false, true}, 1},
        {{false, true, false, false, false}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PushButtonState(c.in), c.state)
            << c.in.Pushed << c.in.Enabled << c.in.Focused << c.in.Hot << c.in.Default;
}

TEST(PushButtonTextTest, CaptionCentredOnePixelWiderAndPressedMovesIt)
{
    EXPECT_EQ(PushButtonTextWidth(75, 0), 73);
    EXPECT_EQ(PushButtonTextWidth(75, 16), 55);
    EXPECT_EQ(PushButtonTextWidth(1, 16), 0);
    EXPECT_EQ(PushButtonTextRect({75, 23}, {40, 13}, false), (TRect{17, 5, 58, 18}));
    EXPECT_EQ(PushButtonTextRect({75, 23}, {40, 13}, true), (TRect{18, 6, 59, 19}));
    // A caption wider than its button: halves still go toward the left.
    EXPECT_EQ(PushButtonTextRect({10, 10}, {15, 13}, false), (TRect{-3, -2, 13, 11}));
}

TEST(CheckBoxLayoutTest, MarkAtItsEdgeAndCaptionBesideIt)
{
    const CheckBoxLayout right = LayOutCheckBox({100, 20}, {13, 13}, 13, false, false);
    EXPECT_EQ(right.Mark, (TRect{0, 3, 13, 16}));
    EXPECT_EQ(right.TextWidth, 85);
    EXPECT_EQ(right.TextLeft, 17);
    EXPECT_EQ(right.TextTop, 2);

    const CheckBoxLayout wrapped = LayOutCheckBox({100, 20}, {13, 13}, 13, false, true);
    EXPECT_EQ(wrapped.TextLeft, 16);
    EXPECT_EQ(wrapped.TextTop, 2);

    const CheckBoxLayout left = LayOutCheckBox({100, 20}, {13, 13}, 13, true, false);
    EXPECT_EQ(left.Mark, (TRect{87, 3, 100, 16}));
    EXPECT_EQ(left.TextLeft, 2);
    EXPECT_EQ(left.TextTop, 3);

    // Text taller than the box starts at the top, not above it.
    EXPECT_EQ(LayOutCheckBox({100, 20}, {13, 13}, 40, true, true).TextTop, 0);
}

TEST(GroupBoxBandTest, BandForTheCaptionHeldInsideTheBox)
{
    EXPECT_EQ(GroupBoxBand(200, {50, 13}, true), (TRect{6, 0, 64, 15}));
    EXPECT_EQ(GroupBoxBand(40, {50, 13}, true), (TRect{6, 0, 39, 15}));
    EXPECT_EQ(GroupBoxBand(200, {0, 2}, true), (TRect{6, 0, 14, 6}));
    // An empty caption cuts nothing into the frame's top line.
    EXPECT_TRUE(GroupBoxBand(200, {0, 13}, false).Empty());
    // A box narrower than the band's start keeps an empty band, not an
    // inside-out one.
    EXPECT_TRUE(GroupBoxBand(3, {50, 13}, true).Empty());
}

TEST(LinkMarkupTest, TextAndLinksWithoutTheirMarkup)
{
    using P = std::vector<LinkTextPiece>;
    const struct {
        const char* markup;
        P expected;
    } cases[] = {
        {"", P{}},
        {"plain", P{{"plain", false}}},
        {"See <a href=\"x\">the site</a>.", P{{"See ", false}, {"the site", true}, {".", false}}},
        {"<A>Upper</A> case", P{{"Upper", true}, {" case", false}}},
        {"<a id=\"1\">one</a><a id=\"2\">two</a>", P{{"onetwo", true}}},
        // An unclosed link runs to the end; a tag cut short is text.
        {"go <a>on and on", P{{"go ", false}, {"on and on", true}}},
        {"a <a href", P{{"a <a href", false}}},
        // Angle brackets that open no link stay as they are.
        {"1 < 2 <b>bold</b> </a>", P{{"1 < 2 <b>bold</b> </a>", false}}},
        {"<a></a>", P{}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitLinkMarkup(c.markup), c.expected) << c.markup;
}

TEST(PanelSectionTest, BevelsChooseTheSection)
{
    using B = TPanelBevel;
    const struct {
        B outer, inner;
        bool border;
        std::string_view section;
    } cases[] = {
        {B::Lowered, B::Raised, false, "GROUPBOX"}, {B::Lowered, B::None, false, "PANEL_LOW"},
        {B::Lowered, B::Lowered, true, "PANEL_LOW"}, {B::Raised, B::Lowered, false, "GROUPBOX"},
        {B::Raised, B::None, false, "PANEL"},        {B::Raised, B::Raised, true, "PANEL"},
        {B::None, B::Raised, true, "PANEL_LOW"},     {B::None, B::None, false, "CHECKBOX"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PanelSection(c.outer, c.inner, c.border), c.section)
            << int(c.outer) << " " << int(c.inner) << " " << c.border;
}

}  // namespace
}  // namespace taramel
