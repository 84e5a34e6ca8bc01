// A dialog template built in memory, and the dialog that holds one window of
// each standard kind the wrappers draw (the wrappers' tests and picture).
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <cstddef>
#include <vector>

namespace taramel::tools {

// A DLGTEMPLATE with its items, built in memory.
class TDialogTemplate {
public:
    // Writes the dialog header. DS_SETFONT is always added because the header always ends with a
    // point size and a typeface.
    TDialogTemplate(DWORD style, int cx, int cy, const wchar_t* title, DWORD exStyle = 0)
    {
        // On the empty vector this adds nothing, so the header starts at word 0.
        Align();
        Put<DWORD>(style | DS_SETFONT);
        Put<DWORD>(exStyle);
        // Remembers the item-count word, which comes after style and extended style (two words
        // each), so countAt_ is 4. Each Add increments that word.
        countAt_ = words_.size();
        Put<WORD>(0);
        // The position and size are in dialog units, truncated to short.
        Put<short>(10), Put<short>(10), Put<short>(static_cast<short>(cx)), Put<short>(static_cast<short>(cy));
        Put<WORD>(0);  // no menu
        Put<WORD>(0);  // the dialog class
        Text(title);
        // DS_SETFONT requires this point size, followed by the typeface name.
        Put<WORD>(8);
        Text(L"MS Shell Dlg");
    }
    // One child: a predefined class by its atom (0x80 button, 0x81 edit,
    // 0x82 static, 0x84 scroll bar).
    void Add(WORD atom, int id, DWORD style, int x, int y, int cx, int cy, const wchar_t* text, DWORD exStyle = 0)
    {
        Item(id, style, x, y, cx, cy, exStyle);
        // 0xFFFF says the next word is a predefined class atom rather than a class name.
        Put<WORD>(0xFFFF);
        Put<WORD>(atom);
        Text(text);
        // Zero bytes of creation data, so no extra data follows the item.
        Put<WORD>(0);
        // After EveryKind's 21 Adds, for example, the count word reads 21.
        ++words_[countAt_];
    }
    // One child of a class known by its name.
    void Add(const wchar_t* className, int id, DWORD style, int x, int y, int cx, int cy, const wchar_t* text)
    {
        // The same item as the atom form, but the class is written as a null-terminated name and
        // the extended style is always 0.
        Item(id, style, x, y, cx, cy, 0);
        Text(className);
        Text(text);
        Put<WORD>(0);
        ++words_[countAt_];
    }
    // Points into the vector, which a later Add may reallocate. Take it after the last Add and
    // keep the template alive while the pointer is used.
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

private:
    void Item(int id, DWORD style, int x, int y, int cx, int cy, DWORD exStyle)
    {
        // Every item must start on a DWORD boundary, which here means an even word index.
        Align();
        // WS_CHILD and WS_VISIBLE are always added, so callers pass only each kind's own styles.
        Put<DWORD>(style | WS_CHILD | WS_VISIBLE);
        Put<DWORD>(exStyle);
        Put<short>(static_cast<short>(x)), Put<short>(static_cast<short>(y));
        Put<short>(static_cast<short>(cx)), Put<short>(static_cast<short>(cy));
        // The id is truncated to WORD. The every-kind ids all fit.
        Put<WORD>(static_cast<WORD>(id));
    }
    template <typename T>
    void Put(T value)
    {
        // Values go in as whole WORDs, copied in memory order, so only even-sized types are
        // allowed.
        static_assert(sizeof(T) % 2 == 0);
        const auto* w = reinterpret_cast<const WORD*>(&value);
        words_.insert(words_.end(), w, w + sizeof(T) / 2);
    }
    void Text(const wchar_t* s)
    {
        // Each wchar_t (16 bits on Windows) becomes one WORD. An empty string leaves just the
        // terminator, meaning no text.
        for (; *s != 0; ++s)
            words_.push_back(static_cast<WORD>(*s));
        words_.push_back(0);
    }
    void Align()
    {
        // Two WORDs make a DWORD, so an odd count gets one zero word of padding.
        if (words_.size() % 2 != 0)
            words_.push_back(0);
    }
    std::vector<WORD> words_;
    std::size_t countAt_ = 0;
};

namespace every_kind {
// Ids of the every-kind dialog's children.
enum : int {
    // The ids run consecutively from 101, ending with idTreeView at 121.
    idText = 101, idIcon, idOk, idCancel, idCheck, idRadio1, idRadio2, idGroup, idEdit, idGrip, idScroll,
    idOwnerDraw, idTabStatic, idList, idComboList, idComboDrop, idSpin, idTabs, idToolBar, idListView, idTreeView,
};
}  // namespace every_kind

// The dialog with one window of each kind.
inline TDialogTemplate EveryKind()
{
    using namespace every_kind;
    TDialogTemplate t(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 430, 150, L"Обёртки");
    t.Add(0x82, idText, SS_LEFT | SS_NOPREFIX, 40, 6, 170, 20, L"Текст & ещё");
    t.Add(0x82, idIcon, SS_ICON, 8, 6, 20, 20, L"");
    t.Add(0x80, idOk, BS_DEFPUSHBUTTON | WS_TABSTOP, 100, 128, 50, 14, L"ОК");
    t.Add(0x80, idCancel, BS_PUSHBUTTON | WS_TABSTOP, 160, 128, 50, 14, L"Отмена");
    t.Add(0x80, idCheck, BS_AUTOCHECKBOX | WS_TABSTOP, 16, 40, 80, 12, L"Флажок");
    // The group box comes before the radios it frames in template order, which is also creation
    // order.
    t.Add(0x80, idGroup, BS_GROUPBOX, 8, 58, 100, 50, L"Группа");
    // WS_GROUP starts a group on the first radio. idRadio2 joins it because it follows directly
    // without WS_GROUP.
    t.Add(0x80, idRadio1, BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, 16, 72, 80, 12, L"Один");
    t.Add(0x80, idRadio2, BS_AUTORADIOBUTTON, 16, 88, 80, 12, L"Два");
    t.Add(0x81, idEdit, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 120, 40, 90, 14, L"");
    t.Add(0x84, idGrip, SBS_SIZEGRIP | SBS_SIZEBOXBOTTOMRIGHTALIGN, 200, 138, 20, 12, L"");
    t.Add(0x84, idScroll, SBS_HORZ, 120, 70, 90, 10, L"");
    t.Add(0x80, idOwnerDraw, BS_OWNERDRAW, 120, 90, 40, 14, L"");
    t.Add(0x82, idTabStatic, SS_LEFT | WS_TABSTOP, 170, 90, 40, 14, L"Таб");
    // 0x83 is the list box atom and 0x85 the combo box atom.
    t.Add(0x83, idList, LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 225, 6, 85, 40, L"");
    t.Add(0x85, idComboList, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 225, 52, 85, 60, L"");
    t.Add(0x85, idComboDrop, CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, 225, 70, 85, 60, L"");
    // These class names resolve only if the common-control classes are registered when the dialog
    // is created.
    t.Add(L"msctls_updown32", idSpin, 0, 225, 90, 12, 20, L"");
    t.Add(L"SysTabControl32", idTabs, WS_TABSTOP, 120, 106, 95, 20, L"");
    t.Add(L"ToolbarWindow32", idToolBar,
          TBSTYLE_FLAT | TBSTYLE_LIST | TBSTYLE_WRAPABLE | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER, 225, 114,
          90, 16, L"");
    t.Add(L"SysListView32", idListView, LVS_REPORT | WS_BORDER | WS_TABSTOP, 320, 6, 102, 60, L"");
    t.Add(L"SysTreeView32", idTreeView, TVS_HASLINES | TVS_HASBUTTONS | WS_BORDER | WS_TABSTOP, 320, 72, 102, 56,
          L"");
    return t;
}

}  // namespace taramel::tools
