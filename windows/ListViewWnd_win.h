// Wrappers of the standard windows that show items in a field and keep
// their colours inside themselves rather than asking their parent for them:
// list views and tree views (and the trees of other control families that
// are built on a header child). Each gets the field's border and scroll bars
// as an edit does, the skin's field colours set with the window's own
// messages (and the window's own colours given back when the skin goes), and
// a list view's column header is painted from "COLHEADER".
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "windows/EditWnd_win.h"

namespace taramel {

// The colour messages of one kind of view: how its background, text and
// text-background colours are read and set (0: the view has no such colour).
struct TacViewColorMessages {
    UINT GetBk, SetBk, GetText, SetText, GetTextBk, SetTextBk;
    // Whether the colour is passed in wParam (else in lParam).
    bool ColorInWParam;
};

// A field that keeps its colours: the window's own colours are read when
// the wrapper takes it over and set back when the skin goes. When the view
// has a column header (a child of class "SysHeader32"), that is wrapped too
// while the skin is on.
class TacViewWnd : public TacEditWnd {
public:
    TacViewWnd(HWND window, TsCommonData* skinData, const char* section, const TacViewColorMessages& messages);

    // The view's column header, or null.
    virtual HWND HeaderWindow() const;

protected:
    void KeepStandardLook() override;
    void ApplySkinLook() override;
    void RestoreStandardLook() override;
    LRESULT SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    COLORREF Get(UINT msg) const;
    void Set(UINT msg, COLORREF color);
    // The header wrapped, once per skin (views create it on demand).
    void WrapHeader();

    TacViewColorMessages messages_;
    COLORREF savedBk_ = CLR_DEFAULT, savedText_ = CLR_DEFAULT, savedTextBk_ = CLR_DEFAULT;
    COLORREF appliedBk_ = CLR_INVALID, appliedText_ = CLR_INVALID;
    bool kept_ = false;
    TacWrapperPtr header_;
};

// "SysListView32".
class TacListViewWnd : public TacViewWnd {
public:
    TacListViewWnd(HWND window, TsCommonData* skinData, const char* section = "EDIT");
    HWND HeaderWindow() const override;
};

// "SysTreeView32".
class TacTreeViewWnd : public TacViewWnd {
public:
    TacTreeViewWnd(HWND window, TsCommonData* skinData, const char* section = "EDIT");
};

// A tree of another control family: it has no colour messages of ours to
// answer, only a border, scroll bars and possibly a header child.
class TacVirtualTreeViewWnd : public TacViewWnd {
public:
    TacVirtualTreeViewWnd(HWND window, TsCommonData* skinData, const char* section = "EDIT");
};

// A column header: each column from "COLHEADER" in its state (1 under the
// mouse, 2 pressed), its text in the section's colours with the column's
// alignment, the sort arrow where the column shows one, and the rest of the
// strip as a resting column. Resizing, dragging and clicks stay the header's.
class TacHeaderWnd : public TacMainWnd {
public:
    explicit TacHeaderWnd(HWND window, const char* section = "COLHEADER");

    // A column's state: 2 pressed, 1 under the mouse, 0 otherwise.
    int ItemState(int index) const;

protected:
    LRESULT SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint(HDC dc);
    void PaintItem(TBitmap& cache, HDC cacheDC, const BgCache& bg, int index);
    int ItemAt(LPARAM clientPoint) const;
    int hot_ = -1;
    int pressed_ = -1;
};

}  // namespace taramel
