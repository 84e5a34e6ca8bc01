// A standard dialog made from a template in memory, holding one window of
// each standard kind the wrappers draw, over the wrappers test skin; and
// reading back what a window shows (BitBlt from its own DC).
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/SkinManager_win.h"
#include "tests/support/MessagePump.h"
#include "tests/support/PixelCanvas.h"
#include "tests/support/ScreenPixels_win.h"
#include "tools/common/DialogTemplate_win.h"

namespace taramel::wrappers_test {

using testsupport::TObjectCounts;
using testsupport::TScreenPixels;

using tools::TDialogTemplate;

using tools::EveryKind;
using namespace tools::every_kind;

// The wrappers skin's colours (tests/data/skins/Wrappers/make_pictures.py).
const COLORREF kButtonBorder[3] = {RGB(100, 100, 100), RGB(0, 200, 0), RGB(200, 0, 0)};
const COLORREF kRadioChecked[3] = {RGB(0, 0, 120), RGB(0, 120, 0), RGB(120, 0, 0)};
const COLORREF kRadioUnchecked[3] = {RGB(200, 200, 0), RGB(0, 200, 200), RGB(200, 120, 0)};
const COLORREF kBoxChecked[3] = {RGB(0, 0, 220), RGB(0, 220, 0), RGB(220, 0, 0)};
const COLORREF kBoxUnchecked[3] = {RGB(220, 220, 0), RGB(0, 220, 220), RGB(220, 140, 0)};
constexpr COLORREF kGrip = RGB(10, 200, 10);
constexpr COLORREF kGroupBorder = RGB(50, 50, 200);
constexpr COLORREF kStaticText = RGB(0, 0, 128);  // CHECKBOX's FONTCOLOR 8388608
// A field's border: normal, and focused (its hot look).
const COLORREF kFieldBorder[2] = {RGB(0, 120, 120), RGB(120, 0, 120)};
constexpr COLORREF kFieldColor = RGB(255, 255, 200);  // EDIT's COLOR 13172735
constexpr COLORREF kFieldText = RGB(128, 0, 0);       // EDIT's FONTCOLOR 128
const COLORREF kComboButton[2] = {RGB(200, 100, 0), RGB(200, 200, 0)};  // COMBOBTN: normal, hot
const COLORREF kSpinButton[2] = {RGB(0, 100, 200), RGB(0, 128, 255)};   // SPEEDBUTTON_SMALL: normal, hot
const COLORREF kTab[2] = {RGB(150, 0, 0), RGB(0, 150, 0)};               // TABTOP: normal, selected or hot
constexpr COLORREF kPage = RGB(0, 0, 150);                               // PAGECONTROL
constexpr COLORREF kLowPanel = RGB(0, 150, 150);                        // PANEL_LOW
constexpr COLORREF kBar = RGB(50, 50, 50);                               // BAR
const COLORREF kColumnHeader[2] = {RGB(120, 60, 0), RGB(0, 60, 120)};    // COLHEADER: normal, hot
constexpr COLORREF kFormColor = RGB(200, 220, 240);                      // FORM
const COLORREF kToolButton[2] = {RGB(100, 100, 100), RGB(150, 150, 150)}; // TOOLBUTTON: normal, hot or pressed

inline std::string SkinFolder()
{
    return std::string(TARAMEL_TEST_DATA) + "\\skins";
}

}  // namespace taramel::wrappers_test
