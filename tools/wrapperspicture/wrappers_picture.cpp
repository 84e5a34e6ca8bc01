// wrapperspicture SKINFOLDER SKINNAME OUTFILE [MESSAGEFILE]
//
// Opens the standard dialog with one window of each kind the wrappers draw
// (statics, an icon, push buttons, a check box, radio buttons in a group box,
// an edit, a size grip, a list box with its bar, combo boxes, an up-down
// control, a tab control, a tool bar with its second button hot, a list
// view with its column header, a tree view) with the
// skin on, fills the lists, focuses the edit and saves
// what the screen shows of the dialog to OUTFILE (a BMP). With MESSAGEFILE,
// then closes it, opens a Yes/No/Cancel message box and saves that box there.
// Exits 0 when all was saved.
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/SkinManager_win.h"
#include "framework/Application.h"
#include "tools/common/SkinnedStart_win.h"
#include "tools/common/Pump_win.h"
#include "framework/Unicode.h"
#include "tools/common/DialogTemplate_win.h"
#include "tools/common/ScreenPicture_win.h"
#include "windows/WindowHook.h"

using namespace taramel;
using namespace taramel::tools::every_kind;

namespace {

INT_PTR CALLBACK DialogProc(HWND, UINT msg, WPARAM, LPARAM)
{
    return msg == WM_INITDIALOG ? TRUE : FALSE;
}

constexpr const wchar_t* kMessageTitle = L"Тарамел";
std::wstring messageFile;
bool messageSaved = false;

// Runs inside the message box's own loop: the box, once painted, is saved
// and closed.
void CALLBACK SaveMessageBox(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND box = FindWindowW(L"#32770", kMessageTitle);
    if (box == nullptr)
        return;
    KillTimer(nullptr, timer);
    RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT area;
    GetWindowRect(box, &area);
    messageSaved = tools::SaveScreen(area, messageFile);
    PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
}

void FillViews(HWND list, HWND tree)
{
    const wchar_t* columns[2] = {L"Хан", L"Годы"};
    for (int i = 0; i < 2; ++i) {
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.cx = 50;
        column.pszText = const_cast<wchar_t*>(columns[i]);
        SendMessageW(list, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
    }
    const wchar_t* rows[2][2] = {{L"Керей", L"1465"}, {L"Касым", L"1511"}};
    for (int row = 0; row < 2; ++row) {
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = row;
        item.pszText = const_cast<wchar_t*>(rows[row][0]);
        SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
        item.iSubItem = 1;
        item.pszText = const_cast<wchar_t*>(rows[row][1]);
        SendMessageW(list, LVM_SETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
    }
    TVINSERTSTRUCTW node{};
    node.hInsertAfter = TVI_LAST;
    node.item.mask = TVIF_TEXT;
    node.item.pszText = const_cast<wchar_t*>(L"Жузы");
    auto root = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&node)));
    for (const wchar_t* name : {L"Старший", L"Средний", L"Младший"}) {
        node.hParent = root;
        node.item.pszText = const_cast<wchar_t*>(name);
        SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&node));
    }
    SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(root));
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 4 && argc != 5) {
        std::fputws(L"usage: wrapperspicture SKINFOLDER SKINNAME OUTFILE [MESSAGEFILE]\n", stderr);
        return 2;
    }
    INITCOMMONCONTROLSEX init{sizeof(init), ICC_UPDOWN_CLASS | ICC_TAB_CLASSES | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES |
                                                    ICC_LISTVIEW_CLASSES | ICC_TREEVIEW_CLASSES};
    InitCommonControlsEx(&init);
    const auto manager = tools::StartSkinEngine(argv[1], argv[2]);
    if (!manager) {
        std::fputws(L"wrapperspicture: the skin was not found\n", stderr);
        return 2;
    }
    const tools::TDialogTemplate t = tools::EveryKind();
    HWND dialog = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), t.Get(), nullptr, DialogProc, 0);
    if (dialog == nullptr)
        return 1;
    SetWindowPos(dialog, nullptr, 40, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    SendDlgItemMessageW(dialog, idIcon, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconW(nullptr, IDI_INFORMATION)),
                        0);
    for (const wchar_t* line : {L"Абылай хан", L"Касым хан", L"Тауке хан", L"Есим хан", L"Жангир хан",
                                L"Керей хан", L"Жанибек хан"})
        SendDlgItemMessageW(dialog, idList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
    SendDlgItemMessageW(dialog, idList, LB_SETCURSEL, 1, 0);
    for (const wchar_t* item : {L"XV век", L"XVI век", L"XVII век"}) {
        SendDlgItemMessageW(dialog, idComboList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        SendDlgItemMessageW(dialog, idComboDrop, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    }
    SendDlgItemMessageW(dialog, idComboList, CB_SETCURSEL, 0, 0);
    for (const wchar_t* tab : {L"Ханы", L"Века"}) {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<wchar_t*>(tab);
        SendDlgItemMessageW(dialog, idTabs, TCM_INSERTITEMW, 99, reinterpret_cast<LPARAM>(&item));
    }
    SetDlgItemTextW(dialog, idComboDrop, L"1465");
    HWND bar = GetDlgItem(dialog, idToolBar);
    SendMessageW(bar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    TBBUTTON buttons[2] = {};
    const wchar_t* texts[2] = {L"Карта", L"Даты"};
    for (int i = 0; i < 2; ++i) {
        buttons[i].iBitmap = I_IMAGENONE;
        buttons[i].idCommand = 500 + i;
        buttons[i].fsState = TBSTATE_ENABLED;
        buttons[i].fsStyle = BTNS_BUTTON | BTNS_AUTOSIZE;
        buttons[i].iString = reinterpret_cast<INT_PTR>(texts[i]);
    }
    SendMessageW(bar, TB_ADDBUTTONSW, 2, reinterpret_cast<LPARAM>(buttons));
    SendMessageW(bar, TB_SETHOTITEM, 1, 0);
    FillViews(GetDlgItem(dialog, idListView), GetDlgItem(dialog, idTreeView));
    SetDlgItemTextW(dialog, idEdit, L"Казахское ханство");
    CheckDlgButton(dialog, idCheck, BST_CHECKED);
    CheckRadioButton(dialog, idRadio1, idRadio2, idRadio1);
    ShowWindow(dialog, SW_SHOW);
    SetForegroundWindow(dialog);
    SendMessageW(dialog, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEACCEL | UISF_HIDEFOCUS), 0);
    SetFocus(GetDlgItem(dialog, idEdit));
    tools::Pump(600);
    RECT area;
    GetWindowRect(dialog, &area);
    bool saved = tools::SaveScreen(area, argv[3]);
    // A plain dialog opened over another skinned one stays plain: the box
    // comes alone.
    DestroyWindow(dialog);
    tools::Pump(100);
    if (argc == 5) {
        messageFile = argv[4];
        SetTimer(nullptr, 0, 700, SaveMessageBox);
        MessageBoxW(nullptr,
                    L"Колода не найдена: C:\\Taramel\\history.txt.\n\nОткрыть другую колоду? «Нет» — начать с пустой, "
                    L"«Отмена» — выйти.",
                    kMessageTitle, MB_YESNOCANCEL | MB_ICONWARNING);
        saved = saved && messageSaved;
    }
    return saved ? 0 : 1;
}
