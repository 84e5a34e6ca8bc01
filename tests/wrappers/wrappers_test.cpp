// Standard windows inside a standard dialog, painted by their wrappers over
// the wrappers test skin: read back from the screen, still working, back to
// the system's look when the skin goes, and leaving nothing behind.
#include "tests/wrappers/WrappersFixture.h"

#include <commctrl.h>

#include <algorithm>

#include "controls/Panel.h"
#include "engine/SkinCommand_win.h"
#include "engine/SkinDelivery_win.h"
#include "framework/Application.h"
#include "framework/Form.h"
#include "windows/ComboBoxWnd_win.h"
#include "windows/ScrollWnd_win.h"
#include "windows/CtrlAdapter_win.h"
#include "windows/ListViewWnd_win.h"
#include "windows/MainWnd_win.h"
#include "windows/PanelWnd_win.h"
#include "windows/TabControlWnd_win.h"
#include "windows/StaticWnd_win.h"
#include "windows/WindowHook.h"
#include "windows/Wrappers_win.h"

namespace taramel::wrappers_test {
namespace {

using testsupport::Pump;
using testsupport::PumpUntil;

// Ids of the buttons whose BN_CLICKED reached DialogProc, in arrival order; tests read
// clicked.back() for the latest click. These records are globals because DialogProc is a plain
// callback that gets no test object (the dialog is created with a parameter of 0), and SetUp
// clears them for each test.
std::vector<int> clicked;
// Whether each clicked button was visible when its dialog heard of the click
// (the dialog may walk the radio group or run a modal loop right there).
std::vector<bool> visibleAtClick;

// Every other notification: (id, code) of WM_COMMAND, and the scroll codes
// the up-down control sent.
std::vector<std::pair<int, int>> notified;
// LOWORD of each WM_VSCROLL's wParam, which is the scroll code an up-down control reports to its
// parent, such as SB_THUMBPOSITION.
std::vector<int> scrolled;
// The codes of WM_NOTIFY, by the sender's id.
std::vector<std::pair<int, int>> notes;

// Records what each control tells the dialog and changes nothing. A BN_CLICKED lands both in
// notified and in clicked. Returning TRUE from WM_INITDIALOG lets the dialog manager set the first
// focus. Returning FALSE for every other message leaves the default dialog handling in place, so
// tab stops, the default button and radio groups behave as they would without this procedure.
INT_PTR CALLBACK DialogProc(HWND, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_COMMAND)
        notified.emplace_back(LOWORD(wParam), HIWORD(wParam));
    if (msg == WM_VSCROLL)
        scrolled.push_back(LOWORD(wParam));
    if (msg == WM_NOTIFY) {
        // For WM_NOTIFY, lParam points to the sender's NMHDR. idFrom and code are cast to int so
        // the entries compare equal to std::make_pair(int, int) in the tests.
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        notes.emplace_back(static_cast<int>(header->idFrom), static_cast<int>(header->code));
    }
    if (msg == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        clicked.push_back(LOWORD(wParam));
        // For a control's WM_COMMAND, lParam is the control's own window handle, so its visibility
        // is read at the moment the dialog hears of the click.
        visibleAtClick.push_back(IsWindowVisible(reinterpret_cast<HWND>(lParam)) != FALSE);
    }
    return msg == WM_INITDIALOG ? TRUE : FALSE;
}

// Each test gets empty records, a skin manager with the Wrappers skin active, and, once it calls
// Open(), a modeless dialog with every kind of child. TearDown destroys the dialog before it frees
// the manager, so the windows go while the skin is still there.
class WrappedDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The records are globals and outlive each test, so anything left from an earlier test
        // would satisfy checks such as clicked.back().
        clicked.clear();
        visibleAtClick.clear();
        notified.clear();
        scrolled.clear();
        notes.clear();
        // Registers the up-down, SysLink, tab, bar and standard control classes that the dialog
        // template and the tests' own windows use. The result is not checked; the link test skips
        // itself instead when its window can't be made.
        INITCOMMONCONTROLSEX init{sizeof(init), ICC_UPDOWN_CLASS | ICC_LINK_CLASS | ICC_TAB_CLASSES | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&init);
        manager = std::make_unique<TsSkinManager>(nullptr);
        // The manager is made inactive while the folder and name change and is activated
        // afterwards, so the Wrappers skin is the one in use. The ASSERT in SetUp stops the test
        // before its body when the skin isn't ready.
        manager->SetActive(false);
        manager->SetSkinDirectory(SkinFolder());
        manager->SetSkinName("Wrappers");
        manager->SetActive(true);
        ASSERT_TRUE(manager->SkinReady());
    }
    void TearDown() override
    {
        // Tests that destroy the dialog themselves set dialog to nullptr, and IsWindow catches a
        // handle that is already gone, so DestroyWindow runs at most once.
        if (dialog != nullptr && IsWindow(dialog))
            DestroyWindow(dialog);
        // Lets the messages that follow the destroy run before the manager is freed.
        Pump(20);
        manager.reset();
    }
    HWND Open()
    {
        // The template object t stays alive until CreateDialogIndirectParamW returns, which is as
        // long as the call reads it. The dialog is modeless, so the test's own Pump drives its
        // messages.
        const TDialogTemplate t = EveryKind();
        dialog = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), t.Get(), nullptr, DialogProc, 0);
        ShowWindow(dialog, SW_SHOW);
        // Foreground and a cleared UI state (UIS_CLEAR of UISF_HIDEACCEL and UISF_HIDEFOCUS) make
        // focus rectangles and access-key underlines show. Pump(60) then lets the first paint
        // finish before anything reads pixels.
        SetForegroundWindow(dialog);
        SendMessageW(dialog, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEACCEL | UISF_HIDEFOCUS), 0);
        Pump(60);
        return dialog;
    }
    HWND Item(int id) const { return GetDlgItem(dialog, id); }
    // True when TacMainWnd::FromWindow finds a wrapper held for the child with this id.
    bool Wrapped(int id) const { return TacMainWnd::FromWindow(Item(id)) != nullptr; }
    // A pixel of the left border's middle, as the screen shows it.
    COLORREF LeftBorder(int id) const
    {
        // Reads one pixel in from the left edge at mid-height; for a window 24 pixels high that is
        // (1, 12).
        const TScreenPixels p(Item(id));
        return p.At(1, p.Height() / 2);
    }

    std::unique_ptr<TsSkinManager> manager;
    HWND dialog = nullptr;
};

// Table-driven: each lower-case class name and style goes through DialogChildWrapper, and the
// chosen Kind must match. Owner-drawn buttons, non-text statics and real scroll bars are expected
// to get K::None.
TEST(DialogChildWrapperTest, ClassAndStyleChooseTheWrapper)
{
    using K = TacWrapperKind;
    struct Case {
        const char* lowerClass;
        unsigned style;
        K kind;
    };
    const Case cases[] = {
        {"button", BS_PUSHBUTTON, K::Button},
        {"button", BS_DEFPUSHBUTTON, K::Button},
        {"button", BS_AUTOCHECKBOX, K::CheckBox},
        {"button", BS_AUTO3STATE, K::CheckBox},
        {"button", BS_AUTORADIOBUTTON, K::CheckBox},
        {"button", BS_GROUPBOX, K::GroupBox},
        {"button", BS_OWNERDRAW, K::None},  // draws itself
        {"static", SS_LEFT, K::Static},
        {"static", SS_ICON, K::Icon},
        {"static", SS_BITMAP, K::Icon},
        {"static", SS_CENTER, K::Static},
        {"static", SS_SIMPLE, K::Static},
        {"static", SS_ETCHEDHORZ, K::None},  // lines and frames draw no text
        {"static", SS_BLACKFRAME, K::None},
        {"static", SS_GRAYRECT, K::None},
        {"static", SS_OWNERDRAW, K::None},
        {"scrollbar", SBS_SIZEGRIP, K::Sizer},
        {"scrollbar", SBS_SIZEBOX, K::Sizer},
        {"scrollbar", SBS_HORZ, K::None},  // a real scroll bar is no grip
        {"scrollbar", SBS_VERT, K::None},
        {"#32770", 0, K::TransPanel},
    };
    // The failure message prints the class and the numeric style, so a failing row can be found.
    for (const Case& c : cases)
        EXPECT_EQ(DialogChildWrapper(c.lowerClass, c.style, true).Kind, c.kind) << c.lowerClass << " " << c.style;
}

// For each style pair, every bit in has must be set in the result and every bit in hasNot must be
// clear. A zero mask makes that side pass trivially; for example, the SS_LEFT | SS_NOPREFIX row
// only checks that DT_NOPREFIX is present.
TEST(StaticTextFlagsTest, TheStaticsOwnStylesAreKept)
{
    struct Case {
        unsigned style, exStyle;
        UINT has, hasNot;
    };
    const Case cases[] = {
        {SS_LEFT, 0, DT_WORDBREAK | DT_EXPANDTABS, DT_NOPREFIX | DT_CENTER | DT_RIGHT},
        {SS_LEFT | SS_NOPREFIX, 0, DT_NOPREFIX, 0},  // a message box's "&" stays an "&"
        {SS_CENTER, 0, DT_CENTER | DT_WORDBREAK, DT_RIGHT},
        {SS_RIGHT, 0, DT_RIGHT | DT_WORDBREAK, DT_CENTER},
        {SS_LEFT, WS_EX_RIGHT, DT_RIGHT, 0},
        {SS_LEFTNOWORDWRAP, 0, 0, DT_WORDBREAK},
        {SS_SIMPLE, 0, DT_SINGLELINE, DT_WORDBREAK},
        {SS_LEFT | SS_ENDELLIPSIS, 0, DT_END_ELLIPSIS, DT_NOCLIP},
    };
    for (const Case& c : cases) {
        const UINT flags = TacStaticWnd::TextFlags(c.style, c.exStyle);
        // std::hex prints the failing style in hexadecimal.
        EXPECT_EQ(flags & c.has, c.has) << std::hex << c.style;
        EXPECT_EQ(flags & c.hasNot, 0u) << std::hex << c.style;
    }
}

TEST_F(WrappedDialog, EveryKindIsWrappedAndAnswersAsSkinned)
{
    Open();
    // SCOPED_TRACE tags every failure inside the loop with the child's id.
    for (int id : {idText, idIcon, idOk, idCancel, idCheck, idRadio1, idRadio2, idGroup, idGrip}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(Wrapped(id));
        // Each wrapped child carries a window property under this name; the skin-off test expects
        // that property to be gone.
        EXPECT_NE(GetPropW(Item(id), L"ACSBSC"), nullptr);
        EXPECT_TRUE(AskWindow(Item(id), CMD_IS_SKINNED));
    }
    // What draws itself and what is no grip keep the system's look.
    for (int id : {idScroll, idOwnerDraw})
        EXPECT_FALSE(Wrapped(id)) << id;
    // A static that takes the focus is held but left to draw itself.
    EXPECT_TRUE(Wrapped(idTabStatic));
    // A count of zero pixels in the skin's static text colour shows that the wrapper did not paint
    // this static's text itself.
    EXPECT_EQ(TScreenPixels(Item(idTabStatic)).Count(kStaticText), 0);
}

TEST_F(WrappedDialog, ButtonsShowTheirStateInTheSkinsBorder)
{
    Open();
    // Focus goes to the check box so that neither push button is focused; OK then shows the
    // emphasis only because it is the default button.
    SetFocus(Item(idCheck));
    Pump(30);
    // The default button is emphasised, the other one is not.
    EXPECT_EQ(LeftBorder(idOk), kButtonBorder[1]);
    EXPECT_EQ(LeftBorder(idCancel), kButtonBorder[0]);
    // Held down: the pressed look, drawn by the wrapper, not the system.
    SendMessageW(Item(idCancel), BM_SETSTATE, TRUE, 0);
    Pump(20);
    EXPECT_EQ(LeftBorder(idCancel), kButtonBorder[2]);
    SendMessageW(Item(idCancel), BM_SETSTATE, FALSE, 0);
    Pump(20);
    EXPECT_EQ(LeftBorder(idCancel), kButtonBorder[0]);
    // Focus moves the emphasis with it.
    SetFocus(Item(idCancel));
    Pump(30);
    // After focus moves to Cancel, its border reads the emphasised colour.
    EXPECT_EQ(LeftBorder(idCancel), kButtonBorder[1]);
}

TEST_F(WrappedDialog, MarksFollowTheCheckStateAndKind)
{
    Open();
    // Focus on OK keeps the check box and radio unfocused, so their marks are read in their first
    // state, index 0.
    SetFocus(Item(idOk));
    Pump(30);
    const TScreenPixels box(Item(idCheck));
    // More than 100 pixels shows that a mark was painted; zero pixels of the other kind's colour
    // shows that the button's kind picked the picture.
    EXPECT_GT(box.Count(kBoxUnchecked[0]), 100);
    EXPECT_EQ(box.Count(kRadioUnchecked[0]), 0);
    const TScreenPixels radio(Item(idRadio1));
    EXPECT_GT(radio.Count(kRadioUnchecked[0]), 100);
    EXPECT_EQ(radio.Count(kBoxUnchecked[0]), 0);

    // A click (the window's own handling) checks the box and notifies the
    // dialog; the mark follows.
    RECT r;
    GetClientRect(Item(idCheck), &r);
    // The messages are sent straight to the button's own procedure at x = 5 and mid-height, inside
    // its client area, so the button toggles and notifies the dialog without the real mouse
    // moving.
    SendMessageW(Item(idCheck), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, r.bottom / 2));
    SendMessageW(Item(idCheck), WM_LBUTTONUP, 0, MAKELPARAM(5, r.bottom / 2));
    Pump(30);
    EXPECT_EQ(SendMessageW(Item(idCheck), BM_GETCHECK, 0, 0), BST_CHECKED);
    ASSERT_FALSE(clicked.empty());
    EXPECT_EQ(clicked.back(), idCheck);
    const TScreenPixels checked(Item(idCheck));
    // After the click the check box is checked and may also be focused or hot, so all its state
    // colours are added up: no unchecked colour may remain, and the checked colours must cover
    // more than 100 pixels.
    EXPECT_EQ(checked.Count(kBoxUnchecked[0]) + checked.Count(kBoxUnchecked[1]), 0);
    EXPECT_GT(checked.Count(kBoxChecked[0]) + checked.Count(kBoxChecked[1]) + checked.Count(kBoxChecked[2]), 100);

    // An automatic radio group: checking the second clears the first.
    SendMessageW(Item(idRadio2), BM_CLICK, 0, 0);
    Pump(30);
    EXPECT_GT(TScreenPixels(Item(idRadio1)).Count(kRadioUnchecked[0]) +
                  TScreenPixels(Item(idRadio1)).Count(kRadioUnchecked[1]),
              100);
    const TScreenPixels second(Item(idRadio2));
    EXPECT_GT(second.Count(kRadioChecked[0]) + second.Count(kRadioChecked[1]) + second.Count(kRadioChecked[2]), 100);
    // Each recorded click happened while its button was visible.
    for (bool visible : visibleAtClick)
        EXPECT_TRUE(visible);
}

TEST_F(WrappedDialog, StaticsGroupBoxAndGripAreDrawnFromTheSkin)
{
    Open();
    EXPECT_GT(TScreenPixels(Item(idText)).Count(kStaticText), 10);
    const TScreenPixels group(Item(idGroup));
    // Pixels in the left and right columns, 5 rows above the bottom, fall on the group box's
    // vertical sides.
    EXPECT_EQ(group.At(0, group.Height() - 5), kGroupBorder);
    EXPECT_EQ(group.At(group.Width() - 1, group.Height() - 5), kGroupBorder);
    EXPECT_GT(TScreenPixels(Item(idGrip)).Count(kGrip), 50);
    // The icon static still shows its icon over the dialog's face.
    SendMessageW(Item(idIcon), STM_SETICON, reinterpret_cast<WPARAM>(LoadIconW(nullptr, IDI_INFORMATION)), 0);
    Pump(20);
    const TScreenPixels icon(Item(idIcon));
    // The bottom-right corner is taken as the background. The count of that colour must fall more
    // than 50 short of the full area, so at least 51 pixels differ. For a 32x32 static that means
    // fewer than 974 background pixels.
    const COLORREF face = icon.At(icon.Width() - 1, icon.Height() - 1);
    EXPECT_LT(icon.Count(face), icon.Width() * icon.Height() - 50);
}

TEST_F(WrappedDialog, DialogKeepsWorkingTypingAndTabbing)
{
    Open();
    SetFocus(Item(idEdit));
    // The lParam of 1 is a repeat count of one for each character. Cyrillic text checks that wide
    // characters pass through the wrapped edit.
    for (wchar_t c : std::wstring(L"Абв"))
        SendMessageW(Item(idEdit), WM_CHAR, c, 1);
    wchar_t text[16] = {};
    GetWindowTextW(Item(idEdit), text, 16);
    EXPECT_STREQ(text, L"Абв");
    // Tab goes on to the next stop, a wrapped button, which then clicks on
    // the space bar.
    SendMessageW(dialog, WM_NEXTDLGCTL, 0, FALSE);
    Pump(20);
    const HWND focused = GetFocus();
    // The check only asks that focus left the edit, not which control took it.
    EXPECT_NE(focused, Item(idEdit));
    SetFocus(Item(idCancel));
    SendMessageW(Item(idCancel), WM_KEYDOWN, VK_SPACE, 0);
    // The lParam of 0xC0000001 marks a key release with a repeat count of one. A push button
    // clicks on the space bar's release, which is what puts idCancel into clicked.
    SendMessageW(Item(idCancel), WM_KEYUP, VK_SPACE, 0xC0000001);
    Pump(20);
    ASSERT_FALSE(clicked.empty());
    EXPECT_EQ(clicked.back(), idCancel);
}

TEST_F(WrappedDialog, FieldsShowTheSkinsBorderButtonsAndColours)
{
    Open();
    for (int id : {idEdit, idList, idComboList, idComboDrop, idSpin}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(Wrapped(id));
        EXPECT_TRUE(AskWindow(Item(id), CMD_IS_SKINNED));
    }
    // The field answers which section it is drawn with (index + 1).
    EXPECT_GT(SendMessageW(Item(idEdit), SM_ALPHACMD, MakeSkinWParam(CMD_GET_SKIN_INDEX), 0), 0);

    // Focus on OK so that the fields show their normal border, index 0.
    SetFocus(Item(idOk));
    Pump(30);
    EXPECT_EQ(LeftBorder(idEdit), kFieldBorder[0]);
    EXPECT_EQ(LeftBorder(idList), kFieldBorder[0]);
    EXPECT_EQ(LeftBorder(idComboList), kFieldBorder[0]);
    // The focused field shows the hot look.
    SetFocus(Item(idEdit));
    Pump(30);
    EXPECT_EQ(LeftBorder(idEdit), kFieldBorder[1]);

    // The colours a field is given when it asks its parent.
    TacMainWnd* edit = TacMainWnd::FromWindow(Item(idEdit));
    ASSERT_NE(edit, nullptr);
    HDC dc = GetDC(Item(idEdit));
    // ColorRequest must return non-null and leave the field's background and text colours set in
    // the DC it is given. The DC from GetDC is released afterwards.
    EXPECT_NE(edit->ColorRequest(dc), nullptr);
    EXPECT_EQ(GetBkColor(dc), kFieldColor);
    EXPECT_EQ(GetTextColor(dc), kFieldText);
    ReleaseDC(Item(idEdit), dc);

    // The combo boxes' buttons and the spin's halves are the skin's.
    EXPECT_GT(TScreenPixels(Item(idComboList)).Count(kComboButton[0]), 30);
    EXPECT_GT(TScreenPixels(Item(idComboDrop)).Count(kComboButton[0]), 30);
    EXPECT_GT(TScreenPixels(Item(idSpin)).Count(kSpinButton[0]), 30);
}

TEST_F(WrappedDialog, FieldsKeepWorking)
{
    Open();
    // The list box: filled, selected by keys, telling its dialog.
    for (int i = 0; i < 20; ++i)
        SendMessageW(Item(idList), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"Строка"));
    EXPECT_EQ(SendMessageW(Item(idList), LB_GETCOUNT, 0, 0), 20);
    SetFocus(Item(idList));
    // With 20 items, 25 presses of Down stop the selection at the last index, 19. A top index
    // above 0 is only possible when the list shows fewer than 20 rows at once.
    for (int i = 0; i < 25; ++i)
        SendMessageW(Item(idList), WM_KEYDOWN, VK_DOWN, 0);
    Pump(20);
    EXPECT_EQ(SendMessageW(Item(idList), LB_GETCURSEL, 0, 0), 19);
    EXPECT_GT(SendMessageW(Item(idList), LB_GETTOPINDEX, 0, 0), 0);
    // The list box's own key handling sent LBN_SELCHANGE to the dialog through the wrapper.
    EXPECT_NE(std::find(notified.begin(), notified.end(), std::make_pair(int(idList), int(LBN_SELCHANGE))),
              notified.end());

    // The drop-down list: a key moves the selection; dropped down, its
    // button shows pressed.
    for (const wchar_t* item : {L"Один", L"Два", L"Три"})
        SendMessageW(Item(idComboList), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    // The selection starts at index 0, so one press of Down moves it to 1.
    SendMessageW(Item(idComboList), CB_SETCURSEL, 0, 0);
    SetFocus(Item(idComboList));
    SendMessageW(Item(idComboList), WM_KEYDOWN, VK_DOWN, 0);
    Pump(20);
    EXPECT_EQ(SendMessageW(Item(idComboList), CB_GETCURSEL, 0, 0), 1);
    EXPECT_NE(std::find(notified.begin(), notified.end(), std::make_pair(int(idComboList), int(CBN_SELCHANGE))),
              notified.end());
    auto* combo = dynamic_cast<TacComboBoxWnd*>(TacMainWnd::FromWindow(Item(idComboList)));
    ASSERT_NE(combo, nullptr);
    SendMessageW(Item(idComboList), CB_SHOWDROPDOWN, TRUE, 0);
    Pump(20);
    // While the list is dropped down, ButtonState is 2 and the normal button colour is gone from
    // the screen. Once the list is closed, the state is 0 and the normal colour is back.
    EXPECT_EQ(combo->ButtonState(), 2);
    EXPECT_EQ(TScreenPixels(Item(idComboList)).Count(kComboButton[0]), 0);
    SendMessageW(Item(idComboList), CB_SHOWDROPDOWN, FALSE, 0);
    Pump(20);
    EXPECT_EQ(combo->ButtonState(), 0);
    EXPECT_GT(TScreenPixels(Item(idComboList)).Count(kComboButton[0]), 30);

    // The drop-down combo's own edit takes typing.
    HWND edit = GetWindow(Item(idComboDrop), GW_CHILD);
    ASSERT_NE(edit, nullptr);
    SetFocus(edit);
    SendMessageW(edit, WM_CHAR, L'Ж', 1);
    wchar_t text[8] = {};
    GetWindowTextW(Item(idComboDrop), text, 8);
    EXPECT_STREQ(text, L"Ж");

    // The spin: a press on its upper half steps up and tells the dialog;
    // the half shows pressed while held.
    SendMessageW(Item(idSpin), UDM_SETRANGE32, 0, 10);
    SendMessageW(Item(idSpin), UDM_SETPOS32, 0, 5);
    auto* spin = dynamic_cast<TacSpinWnd*>(TacMainWnd::FromWindow(Item(idSpin)));
    ASSERT_NE(spin, nullptr);
    RECT r;
    GetClientRect(Item(idSpin), &r);
    SendMessageW(Item(idSpin), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(r.right / 2, 2));
    // The half states are read straight after the button-down, with no pump, so the wrapper must
    // set them while handling that message. Half 0 is the upper half and half 1 the lower.
    EXPECT_EQ(spin->HalfState(0), 2);
    EXPECT_EQ(spin->HalfState(1), 0);
    SendMessageW(Item(idSpin), WM_LBUTTONUP, 0, MAKELPARAM(r.right / 2, 2));
    Pump(20);
    // One step takes the position from 5 to 6, and the up-down reports it to the dialog as a
    // WM_VSCROLL with SB_THUMBPOSITION.
    EXPECT_EQ(SendMessageW(Item(idSpin), UDM_GETPOS32, 0, 0), 6);
    EXPECT_NE(std::find(scrolled.begin(), scrolled.end(), SB_THUMBPOSITION), scrolled.end());
    EXPECT_EQ(spin->HalfState(0), 0);
}

TEST_F(WrappedDialog, TabsAndPageAreTheSkinsAndFollowTheSelection)
{
    Open();
    HWND tabs = Item(idTabs);
    ASSERT_TRUE(Wrapped(idTabs));
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<wchar_t*>(L"Один");
    SendMessageW(tabs, TCM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    item.pszText = const_cast<wchar_t*>(L"Два");
    SendMessageW(tabs, TCM_INSERTITEMW, 1, reinterpret_cast<LPARAM>(&item));
    // Tab 0 is selected, so it should show the selected look, kTab[1].
    SendMessageW(tabs, TCM_SETCURSEL, 0, 0);
    Pump(30);
    // A pixel near the top-left corner of each tab, and the page below.
    auto tabPixel = [tabs](int index) {
        RECT r{};
        SendMessageW(tabs, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r));
        return TScreenPixels(tabs).At(r.left + 3, r.top + 3);
    };
    EXPECT_EQ(tabPixel(0), kTab[1]);
    EXPECT_EQ(tabPixel(1), kTab[0]);
    const TScreenPixels page(tabs);
    // Mid-width, two rows above the bottom, lies on the page area under the tabs.
    EXPECT_EQ(page.At(page.Width() / 2, page.Height() - 2), kPage);

    // A click on the second tab selects it (the control's own handling,
    // telling the dialog) and the looks swap.
    RECT second{};
    SendMessageW(tabs, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
    SendMessageW(tabs, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(second.left + 5, second.top + 5));
    SendMessageW(tabs, WM_LBUTTONUP, 0, MAKELPARAM(second.left + 5, second.top + 5));
    // WM_MOUSELEAVE clears any hot state left by the sent mouse messages, so the colours read next
    // reflect only the selection.
    SendMessageW(tabs, WM_MOUSELEAVE, 0, 0);
    Pump(30);
    EXPECT_EQ(SendMessageW(tabs, TCM_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(tabPixel(0), kTab[0]);
    EXPECT_EQ(tabPixel(1), kTab[1]);
}

TEST_F(WrappedDialog, ToolBarAndItsButtonsAreTheSkinsAndStillClick)
{
    Open();
    HWND bar = Item(idToolBar);
    ASSERT_TRUE(Wrapped(idToolBar));
    // The toolbar must be told the TBBUTTON size before buttons are added.
    SendMessageW(bar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    TBBUTTON buttons[2] = {};
    const wchar_t* texts[2] = {L"Да", L"Нет"};
    for (int i = 0; i < 2; ++i) {
        buttons[i].iBitmap = I_IMAGENONE;
        // The buttons get command ids 500 and 501. iString holds a pointer to a string literal,
        // which lives for the whole program.
        buttons[i].idCommand = 500 + i;
        buttons[i].fsState = TBSTATE_ENABLED;
        buttons[i].fsStyle = BTNS_BUTTON | BTNS_AUTOSIZE;
        buttons[i].iString = reinterpret_cast<INT_PTR>(texts[i]);
    }
    SendMessageW(bar, TB_ADDBUTTONSW, 2, reinterpret_cast<LPARAM>(buttons));
    Pump(30);
    auto buttonPixel = [bar](int index) {
        RECT r{};
        SendMessageW(bar, TB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r));
        // One pixel in from the button's top-left corner.
        return TScreenPixels(bar).At(r.left + 1, r.top + 1);
    };
    const TScreenPixels at(bar);
    // Two pixels from the bar's right edge at mid-height reads the bar's background, so the check
    // assumes the buttons don't reach that far.
    EXPECT_EQ(at.At(at.Width() - 2, at.Height() / 2), kBar);
    EXPECT_EQ(buttonPixel(0), kToolButton[0]);
    // Hot and pressed buttons take the hot look.
    SendMessageW(bar, TB_SETHOTITEM, 1, 0);
    Pump(20);
    EXPECT_EQ(buttonPixel(1), kToolButton[1]);
    EXPECT_EQ(buttonPixel(0), kToolButton[0]);
    // TB_SETHOTITEM with -1 clears the hot button. TB_PRESSBUTTON takes the command id (500), not
    // an index, and the pressed button shows the hot look.
    SendMessageW(bar, TB_SETHOTITEM, static_cast<WPARAM>(-1), 0);
    SendMessageW(bar, TB_PRESSBUTTON, 500, TRUE);
    Pump(20);
    EXPECT_EQ(buttonPixel(0), kToolButton[1]);
    SendMessageW(bar, TB_PRESSBUTTON, 500, FALSE);
    // A click is still the bar's: it tells the dialog the button's command.
    RECT r{};
    SendMessageW(bar, TB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r));
    // The centre of button index 1, whose command is 501; the bar's own click handling must send
    // that id to the dialog as a WM_COMMAND.
    const LPARAM centre = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    SendMessageW(bar, WM_LBUTTONDOWN, MK_LBUTTON, centre);
    SendMessageW(bar, WM_LBUTTONUP, 0, centre);
    Pump(20);
    EXPECT_NE(std::find_if(notified.begin(), notified.end(), [](const auto& n) { return n.first == 501; }),
              notified.end());
}

TEST_F(WrappedDialog, AdoptedPanelTakesTheSectionOfItsBevels)
{
    // Names the framework's panel class in the manager's third-party list for panels. BeginLoading
    // and EndLoading then make the manager take the change.
    manager->ThirdParty.Texts[tpPanels] = "TPanel";
    manager->BeginLoading();
    manager->EndLoading();
    auto* form = new TForm(Application);
    form->AfterConstruction();
    form->SetBounds(60, 60, 300, 200);
    form->EndLoadingAll();
    auto* panel = new TPanel(form);
    panel->SetParent(form);
    panel->SetBounds(10, 10, 160, 80);
    panel->SetBevelOuter(TBevelCut::bvLowered);
    panel->SetCaption("Панель");
    form->Show();
    Pump(50);
    // The adapter, given the form, wraps the form's windows. The lowered outer bevel is what the
    // wrapper's PANEL_LOW section is checked against.
    TacCtrlAdapter adapter(nullptr);
    adapter.AddAllItems(form);
    Pump(30);
    auto* wrapper = TacMainWnd::FromWindow(panel->Handle());
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->SkinData().SkinSection(), "PANEL_LOW");
    // Forces an erase and paint at once, so the pixel 4 in from the left and the bottom reads the
    // section's colour, and more than 10 black pixels show the caption.
    RedrawWindow(panel->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    Pump(20);
    const TScreenPixels p(panel->Handle());
    EXPECT_EQ(p.At(4, p.Height() - 4), kLowPanel);
    EXPECT_GT(p.Count(RGB(0, 0, 0)), 10);  // the caption in the section's text colour
    // Deleting the form also takes the panel it owns.
    delete form;
    Pump(20);
}

// A window whose own procedure frees its wrapper (and the skin state it
// was given) on WM_APP, as an owner does when a skin command reaches it
// through the wrapper.
struct TFreedInsideCall {
    // freed counts TCountedWrapper destructions. The two flags are filled in inside Proc while
    // WM_APP is being handled.
    static inline int freed = 0;
    static inline bool wrapperGoneAtOnce = false;
    static inline bool stillAliveInside = false;
    class TCountedWrapper : public TacScrollWnd {
    public:
        using TacScrollWnd::TacScrollWnd;
        ~TCountedWrapper() override { ++freed; }
    };
    // Static so that Proc, which gets only the window handle, can reach and free them.
    static inline std::unique_ptr<TsCommonData> data;
    static inline TacWrapperPtr wrapper;
    // On WM_APP, Proc frees the wrapper before the data it was given. It then records that the
    // lookup and the property are already gone, yet the destructor has not run (freed is still 0),
    // so the object lives until the message unwinds. It returns 7 so the test can see the result
    // come back through the wrapper.
    static LRESULT CALLBACK Proc(HWND w, UINT msg, WPARAM wParam, LPARAM lParam)
    {
        if (msg == WM_APP) {
            wrapper.reset();
            data.reset();
            wrapperGoneAtOnce = TacMainWnd::FromWindow(w) == nullptr && GetPropW(w, L"ACSBSC") == nullptr;
            stillAliveInside = freed == 0;
            return 7;
        }
        return DefWindowProcW(w, msg, wParam, lParam);
    }
};

TEST_F(WrappedDialog, WrapperFreedInsideItsOwnMessageGoesWhenTheMessageIsDone)
{
    WNDCLASSW c{};
    c.lpfnWndProc = TFreedInsideCall::Proc;
    c.hInstance = GetModuleHandleW(nullptr);
    c.lpszClassName = L"TaramelFreedInsideCall";
    // The window has WS_VSCROLL, giving AttachWithBars(true) a bar to hold.
    RegisterClassW(&c);
    HWND w = CreateWindowExW(0, c.lpszClassName, L"", WS_POPUP | WS_VISIBLE | WS_VSCROLL, 50, 50, 120, 120, nullptr,
                             nullptr, c.hInstance, nullptr);
    ASSERT_NE(w, nullptr);
    TFreedInsideCall::freed = 0;
    TFreedInsideCall::data = std::make_unique<TsCommonData>(nullptr, TControlClass::AdapterItem);
    auto* wrapper = new TFreedInsideCall::TCountedWrapper(w, TFreedInsideCall::data.get());
    wrapper->AttachWithBars(true);
    // Ownership moves into the static TacWrapperPtr; the raw pointer is not used after this line.
    TFreedInsideCall::wrapper = TacWrapperPtr(wrapper);
    ASSERT_NE(TacMainWnd::FromWindow(w), nullptr);

    // The message passes through the wrapper (which handles the scroll
    // state after the window's own handling) to the window's procedure.
    EXPECT_EQ(SendMessageW(w, WM_APP, 0, 0), 7);
    EXPECT_TRUE(TFreedInsideCall::wrapperGoneAtOnce);
    EXPECT_TRUE(TFreedInsideCall::stillAliveInside);
    // Once SendMessageW has returned, the wrapper has been destroyed exactly once.
    EXPECT_EQ(TFreedInsideCall::freed, 1);
    // The window goes on with its own procedure.
    EXPECT_EQ(SendMessageW(w, WM_APP, 0, 0), 7);
    EXPECT_EQ(TFreedInsideCall::freed, 1);
    DestroyWindow(w);
    UnregisterClassW(c.lpszClassName, c.hInstance);
}

TEST_F(WrappedDialog, LinkShowsItsTextAndLinks)
{
    Open();
    HWND link = CreateWindowExW(0, L"SysLink", L"Текст <a href=\"x\">ссылка</a>", WS_CHILD | WS_VISIBLE, 330, 170,
                                150, 20, dialog, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (link == nullptr)
        GTEST_SKIP() << "no link control class here";
    // Gives the link the dialog's font.
    SendMessageW(link, WM_SETFONT, SendMessageW(dialog, WM_GETFONT, 0, 0), TRUE);
    // data is declared before wrapper, so the wrapper is destroyed first and never outlives the
    // data it was given.
    TsCommonData data(nullptr, TControlClass::AdapterItem);
    data.SetSkinSection("CHECKBOX");
    auto wrapper = MakeWrapper(TacWrapperKind::Link, link, data);
    ASSERT_NE(wrapper, nullptr);
    InvalidateRect(link, nullptr, TRUE);
    Pump(30);
    const TScreenPixels p(link);
    EXPECT_GT(p.Count(kStaticText), 10);
    // The link part must show in the system's hot-light colour and the plain text in the section's
    // text colour.
    EXPECT_GT(p.Count(GetSysColor(COLOR_HOTLIGHT)), 10);
    DestroyWindow(link);
    Pump(10);
    // After its window is destroyed, the wrapper still exists but has let the window go.
    EXPECT_TRUE(wrapper->Detached());
}

TEST_F(WrappedDialog, PrintOfAWrappedButtonGivesTheSkinnedPicture)
{
    Open();
    RECT r;
    GetClientRect(Item(idCancel), &r);
    testsupport::TPixelCanvas canvas(r.right, r.bottom);
    // WM_PRINT with PRF_CLIENT paints the client area into the canvas DC. The index treats the
    // pixels as rows of width r.right. For a 75x23 button it reads row 11, column 1: 11 * 75 + 1 =
    // 826. at() throws if the index falls outside the pixels.
    SendMessageW(Item(idCancel), WM_PRINT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
    const auto pixels = canvas.Pixels();
    EXPECT_EQ(pixels.at(static_cast<std::size_t>(r.bottom / 2 * r.right + 1)), kButtonBorder[0]);
}

TEST_F(WrappedDialog, SkinOffGivesTheSystemsLookBack)
{
    Open();
    // ASSERT makes sure Cancel is skinned to begin with, so the later inequality means something.
    ASSERT_EQ(LeftBorder(idCancel), kButtonBorder[0]);
    manager->SetActive(false);
    Pump(40);
    for (int id : {idText, idOk, idCancel, idCheck, idRadio1, idGroup, idGrip}) {
        EXPECT_EQ(GetPropW(Item(id), L"ACSBSC"), nullptr) << id;
        EXPECT_FALSE(AskWindow(Item(id), CMD_IS_SKINNED)) << id;
    }
    // Repaints the whole dialog so the pixels read next come from the system's drawing.
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump(20);
    EXPECT_NE(LeftBorder(idCancel), kButtonBorder[0]);
    EXPECT_EQ(TScreenPixels(Item(idCheck)).Count(kBoxUnchecked[0]), 0);
    // The buttons still work for the dialog.
    SendMessageW(Item(idOk), BM_CLICK, 0, 0);
    ASSERT_FALSE(clicked.empty());
    EXPECT_EQ(clicked.back(), idOk);
}

TEST_F(WrappedDialog, DestroyedDialogLeavesNoWrapperOnItsWindows)
{
    Open();
    const HWND button = Item(idOk);
    TacMainWnd* wrapper = TacMainWnd::FromWindow(button);
    ASSERT_NE(wrapper, nullptr);
    DestroyWindow(dialog);
    // Cleared so TearDown doesn't destroy the dialog again.
    dialog = nullptr;
    // The provider and its wrappers go at the next destroy notification.
    HWND other = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    DestroyWindow(other);
    Pump(20);
    // Each provider still registered must point at a window that exists.
    for (TacProvider* p : *HookProviders()) {
        if (p != nullptr) {
            EXPECT_TRUE(IsWindow(p->Window()));
        }
    }
}

// A subclass put on the window after the wrapper's stays in the chain when
// the wrapper lets the window go, and the window keeps working through it.
int laterCalls = 0;
// Counts the messages it sees and passes each one on down the chain.
LRESULT CALLBACK LaterSubclass(HWND window, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    ++laterCalls;
    return DefSubclassProc(window, msg, wParam, lParam);
}

TEST_F(WrappedDialog, DetachNeverCutsOutALaterSubclass)
{
    Open();
    const HWND button = Item(idCancel);
    HWND parent = GetParent(button);
    TsCommonData data(nullptr, TControlClass::AdapterItem);
    // Wrapped again by hand over a plain window of the same kind.
    HWND plain = CreateWindowExW(0, L"BUTTON", L"x", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 0, 40, 20, parent,
                                 nullptr, nullptr, nullptr);
    // The plain button is wrapped by hand; the subclass added on the next line therefore sits
    // above the wrapper in the chain.
    auto wrapper = MakeWrapper(TacWrapperKind::Button, plain, data);
    ASSERT_NE(wrapper, nullptr);
    SetWindowSubclass(plain, LaterSubclass, 7, 0);
    // Releasing the wrapper must leave LaterSubclass in place: WM_SETTEXT still reaches it, and
    // the property is gone. Id 7 must match in SetWindowSubclass and RemoveWindowSubclass.
    wrapper.reset();
    laterCalls = 0;
    SendMessageW(plain, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"y"));
    EXPECT_GT(laterCalls, 0);
    EXPECT_EQ(GetPropW(plain, L"ACSBSC"), nullptr);
    RemoveWindowSubclass(plain, LaterSubclass, 7);
    DestroyWindow(plain);
}

TEST_F(WrappedDialog, ManyAttachCyclesAndDialogsLeaveNothingBehind)
{
    Open();
    HWND plain = CreateWindowExW(0, L"BUTTON", L"Кнопка", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 0, 60, 20,
                                 dialog, nullptr, nullptr, nullptr);
    TsCommonData data(nullptr, TControlClass::AdapterItem);
    // Each call makes a wrapper, forces a paint, and releases the wrapper when the lambda's scope
    // ends.
    auto cycle = [&] {
        auto wrapper = MakeWrapper(TacWrapperKind::Button, plain, data);
        RedrawWindow(plain, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    };
    // The 20 warm-up cycles put objects made once on first use into the baseline.
    for (int i = 0; i < 20; ++i)
        cycle();
    const TObjectCounts before = TObjectCounts::Take();
    for (int i = 0; i < 1000; ++i)
        cycle();
    TObjectCounts after = TObjectCounts::Take();
    // A slack of 2 over 1000 cycles: losing even one object a cycle would raise a count by about
    // 1000.
    EXPECT_LE(after.gdi, before.gdi + 2);
    EXPECT_LE(after.user, before.user + 2);
    EXPECT_LE(after.handles, before.handles + 2);
    DestroyWindow(plain);
    DestroyWindow(dialog);
    dialog = nullptr;
    Pump(20);

    // Open() sets dialog, which is cleared again after the destroy; Pump(5) lets the destroy's
    // messages run.
    auto openClose = [&] {
        Open();
        DestroyWindow(dialog);
        dialog = nullptr;
        Pump(5);
    };
    for (int i = 0; i < 5; ++i)
        openClose();
    const TObjectCounts start = TObjectCounts::Take();
    for (int i = 0; i < 200; ++i)
        openClose();
    after = TObjectCounts::Take();
    // A slack of 4 over 200 dialogs, judged against a baseline taken after 5 warm-up rounds.
    EXPECT_LE(after.gdi, start.gdi + 4);
    EXPECT_LE(after.user, start.user + 4);
    EXPECT_LE(after.handles, start.handles + 4);
}

TEST_F(WrappedDialog, ViewsTakeTheSkinsColoursAndTheirHeaderIsTheSkins)
{
    Open();
    HWND list = Item(idListView);
    HWND tree = Item(idTreeView);
    for (const wchar_t* title : {L"Хан", L"Годы"}) {
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.cx = 70;
        column.pszText = const_cast<wchar_t*>(title);
        SendMessageW(list, LVM_INSERTCOLUMNW, 9, reinterpret_cast<LPARAM>(&column));
    }
    TVINSERTSTRUCTW node{};
    node.hInsertAfter = TVI_LAST;
    node.item.mask = TVIF_TEXT;
    node.item.pszText = const_cast<wchar_t*>(L"Жуз");
    // node is zero-filled, so hParent is null and the item goes in at the root.
    SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&node));
    // RDW_FRAME repaints the non-client borders too, which is where LeftBorder reads the field
    // border.
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump(40);

    ASSERT_NE(dynamic_cast<TacListViewWnd*>(TacMainWnd::FromWindow(list)), nullptr);
    ASSERT_NE(dynamic_cast<TacTreeViewWnd*>(TacMainWnd::FromWindow(tree)), nullptr);
    // The colours the views keep in themselves are the field's.
    EXPECT_EQ(SendMessageW(list, LVM_GETBKCOLOR, 0, 0), LRESULT(kFieldColor));
    EXPECT_EQ(SendMessageW(list, LVM_GETTEXTCOLOR, 0, 0), LRESULT(kFieldText));
    EXPECT_EQ(SendMessageW(tree, TVM_GETBKCOLOR, 0, 0), LRESULT(kFieldColor));
    EXPECT_EQ(SendMessageW(tree, TVM_GETTEXTCOLOR, 0, 0), LRESULT(kFieldText));
    EXPECT_EQ(LeftBorder(idListView), kFieldBorder[0]);
    EXPECT_EQ(LeftBorder(idTreeView), kFieldBorder[0]);

    // The header: its columns from the skin, the one under the mouse hot.
    HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    ASSERT_NE(header, nullptr);
    auto* headerWrapper = dynamic_cast<TacHeaderWnd*>(TacMainWnd::FromWindow(header));
    ASSERT_NE(headerWrapper, nullptr);
    EXPECT_GT(TScreenPixels(header).Count(kColumnHeader[0]), 200);
    EXPECT_EQ(TScreenPixels(header).Count(kColumnHeader[1]), 0);
    RECT second{};
    SendMessageW(header, HDM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
    const LPARAM inSecond = MAKELPARAM((second.left + second.right) / 2, (second.top + second.bottom) / 2);
    // Sends a mouse move to the centre of column 1, which must make that column hot (state 1) and
    // leave column 0 at 0.
    SendMessageW(header, WM_MOUSEMOVE, 0, inSecond);
    Pump(20);
    EXPECT_EQ(headerWrapper->ItemState(1), 1);
    EXPECT_EQ(headerWrapper->ItemState(0), 0);
    EXPECT_GT(TScreenPixels(header).Count(kColumnHeader[1]), 100);
    // A click on a column still reaches the dialog as the list's column click.
    SendMessageW(header, WM_LBUTTONDOWN, MK_LBUTTON, inSecond);
    SendMessageW(header, WM_LBUTTONUP, 0, inSecond);
    Pump(20);
    EXPECT_NE(std::find(notes.begin(), notes.end(), std::make_pair(int(idListView), int(LVN_COLUMNCLICK))),
              notes.end());

    // Without the skin: the views' own colours and the system's header.
    manager->SetActive(false);
    Pump(40);
    // With the skin off, the header, list and tree all lose their wrappers, and the list's
    // background falls back to the system window colour.
    EXPECT_EQ(TacMainWnd::FromWindow(header), nullptr);
    EXPECT_EQ(TacMainWnd::FromWindow(list), nullptr);
    EXPECT_EQ(TacMainWnd::FromWindow(tree), nullptr);
    EXPECT_EQ(SendMessageW(list, LVM_GETBKCOLOR, 0, 0), LRESULT(GetSysColor(COLOR_WINDOW)));
    EXPECT_EQ(COLORREF(SendMessageW(tree, TVM_GETBKCOLOR, 0, 0)), COLORREF(-1));  // the tree's default
    RedrawWindow(header, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    Pump(20);
    EXPECT_EQ(TScreenPixels(header).Count(kColumnHeader[0]), 0);
}

TEST_F(WrappedDialog, ComboBoxListIsDrawnWithTheComboBox)
{
    Open();
    auto* combo = dynamic_cast<TacComboBoxWnd*>(TacMainWnd::FromWindow(Item(idComboList)));
    ASSERT_NE(combo, nullptr);
    for (const wchar_t* item : {L"Один", L"Два", L"Три", L"Четыре", L"Пять", L"Шесть", L"Семь", L"Восемь"})
        SendMessageW(Item(idComboList), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    // The combo's list window has its own wrapper, drawn with the combo's section.
    HWND list = combo->ListWindow();
    ASSERT_NE(list, nullptr);
    auto* listWrapper = dynamic_cast<TacComboListWnd*>(TacMainWnd::FromWindow(list));
    ASSERT_NE(listWrapper, nullptr);
    EXPECT_EQ(listWrapper->SkinData().SkinSection(), "COMBOBOX");
    SendMessageW(Item(idComboList), CB_SHOWDROPDOWN, TRUE, 0);
    Pump(30);
    ASSERT_TRUE(IsWindowVisible(list));
    const TScreenPixels p(list);
    // The list's left edge shows the normal field border. After a mouse move at (10, 10) over the
    // items, the edge must still read the normal colour.
    EXPECT_EQ(p.At(0, p.Height() / 2), kFieldBorder[0]);
    // The items stand on the field's colour; the mouse over them leaves the
    // border as it is.
    EXPECT_GT(p.Count(kFieldColor), 50);
    SendMessageW(list, WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
    Pump(20);
    EXPECT_EQ(TScreenPixels(list).At(0, p.Height() / 2), kFieldBorder[0]);
    SendMessageW(Item(idComboList), CB_SHOWDROPDOWN, FALSE, 0);
    Pump(20);

    // The list goes back to the system with its combo box.
    manager->SetActive(false);
    Pump(30);
    // Turning the skin off releases the list's wrapper and its property together with the combo's.
    EXPECT_EQ(TacMainWnd::FromWindow(list), nullptr);
    EXPECT_EQ(GetPropW(list, L"ACSBSC"), nullptr);
}

// A page window of another framework: it fills its background with the
// system's window colour when nothing draws it.
LRESULT CALLBACK PageProc(HWND w, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Only default handling, so the class brush erases the background.
    return DefWindowProcW(w, msg, wParam, lParam);
}

TEST_F(WrappedDialog, PageControlShowsItsPageThroughItsPages)
{
    Open();
    WNDCLASSW c{};
    c.lpfnWndProc = PageProc;
    c.hInstance = GetModuleHandleW(nullptr);
    // COLOR_WINDOW + 1 is the usual way to give a class a system-colour brush.
    c.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    c.lpszClassName = L"TaramelTestPage";
    RegisterClassW(&c);
    // WS_CLIPCHILDREN keeps the tab control from painting over its page child. The dialog is then
    // enlarged to 700x450 so that a control at y = 280 is inside it.
    HWND tabs = CreateWindowExW(0, WC_TABCONTROLW, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 10, 280, 200, 120,
                                dialog, nullptr, c.hInstance, nullptr);
    ASSERT_NE(tabs, nullptr);
    SetWindowPos(dialog, nullptr, 0, 0, 700, 450, SWP_NOMOVE | SWP_NOZORDER);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<wchar_t*>(L"Лист");
    SendMessageW(tabs, TCM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    HWND page = CreateWindowExW(0, c.lpszClassName, L"", WS_CHILD | WS_VISIBLE, 8, 30, 180, 80, tabs, nullptr,
                                c.hInstance, nullptr);
    // Held on the heap and declared before wrapper, so the data outlives the wrapper.
    auto data = std::make_unique<TsCommonData>(nullptr, TControlClass::AdapterItem);
    data->SetSkinSection("PAGECONTROL");
    TacWrapperPtr wrapper = MakeWrapper(TacWrapperKind::PageControl, tabs, *data);
    ASSERT_NE(wrapper, nullptr);
    RedrawWindow(tabs, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump(40);
    auto* control = dynamic_cast<TacPageControlWnd*>(TacMainWnd::FromWindow(tabs));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->WrappedPages(), 1u);
    ASSERT_NE(dynamic_cast<TacPageWnd*>(TacMainWnd::FromWindow(page)), nullptr);
    // The page shows the control's skinned page, not its own white.
    const TScreenPixels p(page);
    EXPECT_EQ(p.At(p.Width() / 2, p.Height() / 2), kPage);
    // Not one pixel of the class's window colour may show: the page is painted with the control's
    // skinned page throughout.
    EXPECT_EQ(p.Count(GetSysColor(COLOR_WINDOW)), 0);

    // A page added later is taken too.
    HWND later = CreateWindowExW(0, c.lpszClassName, L"", WS_CHILD, 8, 30, 180, 80, tabs, nullptr, c.hInstance,
                                 nullptr);
    RedrawWindow(tabs, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    Pump(20);
    EXPECT_EQ(control->WrappedPages(), 2u);
    EXPECT_NE(TacMainWnd::FromWindow(later), nullptr);

    // Releasing the control's wrapper also releases the wrappers of both pages.
    wrapper.reset();
    EXPECT_EQ(TacMainWnd::FromWindow(page), nullptr);
    EXPECT_EQ(TacMainWnd::FromWindow(later), nullptr);
    DestroyWindow(tabs);
    UnregisterClassW(c.lpszClassName, c.hInstance);
}

TEST_F(WrappedDialog, PanelsInADialogTakeTheirLookFromTheirClass)
{
    Open();
    SetWindowPos(dialog, nullptr, 0, 0, 700, 450, SWP_NOMOVE | SWP_NOZORDER);
    // A framework panel moved into the dialog, and a window of another
    // panel class.
    auto* form = new TForm(Application);
    form->AfterConstruction();
    form->EndLoadingAll();
    auto* panel = new TPanel(form);
    panel->SetParent(form);
    panel->SetBounds(0, 0, 120, 80);
    // Saved to check that the panel's colour comes back once its wrapper is released.
    const TColor ownColor = panel->Color();
    HWND framework = panel->Handle();
    // Moves the framework panel's window into the dialog; it is moved back to the form before the
    // form is deleted.
    SetParent(framework, dialog);
    SetWindowPos(framework, HWND_TOP, 10, 280, 120, 80, SWP_SHOWWINDOW);
    WNDCLASSW c{};
    c.lpfnWndProc = PageProc;
    c.hInstance = GetModuleHandleW(nullptr);
    c.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    c.lpszClassName = L"TSilentPaintPanel";
    RegisterClassW(&c);
    HWND other = CreateWindowExW(0, c.lpszClassName, L"", WS_CHILD | WS_VISIBLE, 150, 280, 120, 80, dialog, nullptr,
                                 c.hInstance, nullptr);
    // Both lower-case class names must choose the DlgPanel kind.
    ASSERT_EQ(DialogChildWrapper("tpanel", 0, true).Kind, TacWrapperKind::DlgPanel);
    ASSERT_EQ(DialogChildWrapper("tsilentpaintpanel", 0, true).Kind, TacWrapperKind::DlgPanel);
    TsCommonData frameworkData(nullptr, TControlClass::AdapterItem), otherData(nullptr, TControlClass::AdapterItem);
    frameworkData.SetSkinSection("PANEL");
    otherData.SetSkinSection("PANEL");
    // Both data objects start at PANEL, and making the wrappers changes their sections: the
    // framework panel's to CHECKBOX, the other class's to GROUPBOX.
    TacWrapperPtr frameworkWrapper = MakeWrapper(TacWrapperKind::DlgPanel, framework, frameworkData);
    TacWrapperPtr otherWrapper = MakeWrapper(TacWrapperKind::DlgPanel, other, otherData);
    ASSERT_NE(frameworkWrapper, nullptr);
    ASSERT_NE(otherWrapper, nullptr);
    EXPECT_EQ(frameworkData.SkinSection(), "CHECKBOX");
    EXPECT_EQ(otherData.SkinSection(), "GROUPBOX");
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump(40);
    // The plain panel shows the skin's form colour inside; the other one
    // the group box's border around its edge.
    EXPECT_EQ(panel->Color(), TColor(15785160));
    const TScreenPixels f(framework);
    EXPECT_EQ(f.At(f.Width() / 2, f.Height() / 2), kFormColor);
    const TScreenPixels o(other);
    EXPECT_EQ(o.At(0, o.Height() / 2), kGroupBorder);
    // The other panel's inside keeps its class's window colour; only its edge shows the group box
    // border.
    EXPECT_EQ(o.At(o.Width() / 2, o.Height() / 2), GetSysColor(COLOR_WINDOW));

    // Let go: the panel's own colour again.
    frameworkWrapper.reset();
    otherWrapper.reset();
    EXPECT_EQ(panel->Color(), ownColor);
    DestroyWindow(other);
    // Given back to the form first, so deleting the form destroys its own child.
    SetParent(framework, form->Handle());
    delete form;
    UnregisterClassW(c.lpszClassName, c.hInstance);
    Pump(20);
}

}  // namespace
}  // namespace taramel::wrappers_test
