/*
 * Implements TListBox. Its lines stay in items_, and the system window gets only their number and
 * the selection. Each TListBoxStrings edit changes items_ first, then calls SyncWindow. SyncWindow
 * pushes the count (or re-adds blank entries for variable owner-draw), then the selection, then
 * invalidates. Setters for properties that shape the window re-create it through RecreateWnd; the
 * rest only resync. Lines are painted from items_ in CNDrawItem, and the window's selection
 * notices are copied back into items_ in SelChanged. BeginUpdate and EndUpdate share the updating_
 * counter, which holds back SyncWindow until the outermost EndUpdate.
 */
#include "controls/ListBox.h"

#include "base/Exception.h"
#include "framework/Graphics.h"
#include "framework/Messages.h"
#include "framework/Unicode.h"
#include "render/FactorOps.h"

#include <algorithm>

namespace taramel {

namespace {

// Lines are bytes in the ANSI code page.
std::wstring AnsiToWide(const std::string& ansi)
{
    // An empty line needs no conversion call and gives an empty wide string.
    if (ansi.empty())
        return std::wstring();
    const int size = static_cast<int>(ansi.size());
    // The conversion runs twice: the call with no buffer returns how many UTF-16 units the bytes
    // need, and the second call writes exactly that many into the string.
    const int n = MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, wide.data(), n);
    return wide;
}

// Sorting and searching ignore case the way the user's locale does (the
// system's list compares so too), over the lines' own code page.
int CompareAnsiNoCase(std::string_view a, std::string_view b)
{
    // CompareStringA takes int lengths, so a view longer than INT_MAX falls back to the ASCII
    // comparison.
    if (a.size() > 0x7FFFFFFF || b.size() > 0x7FFFFFFF)
        return CompareAsciiNoCase(a, b);
    const int r = CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.data(), static_cast<int>(a.size()), b.data(),
                                 static_cast<int>(b.size()));
    // CompareStringA returns 1, 2 or 3 for less, equal or greater, so subtracting CSTR_EQUAL gives
    // -1, 0 or 1. A failure (0) falls back to the ASCII comparison.
    return r == 0 ? CompareAsciiNoCase(a, b) : r - CSTR_EQUAL;
}

}  // namespace

int TListBoxStrings::Count() const
{
    return list_.items_.Count();
}

std::string TListBoxStrings::Get(int index) const
{
    return list_.items_.Get(index);
}

std::intptr_t TListBoxStrings::Object(int index) const
{
    return list_.items_.Object(index);
}

void TListBoxStrings::Put(int index, const std::string& line)
{
    // The window holds no text, so after a line changes SyncWindow is what gets it redrawn.
    list_.items_.Put(index, line);
    list_.SyncWindow();
}

void TListBoxStrings::PutObject(int index, std::intptr_t data)
{
    // Data attached to a line is never shown, so the window is not touched.
    list_.items_.PutObject(index, data);
}

int TListBoxStrings::Add(const std::string& line)
{
    const int index = list_.items_.Add(line);
    // Only a non-negative index is taken as a line added; otherwise the window is left as it was.
    if (index >= 0)
        list_.SyncWindow();
    return index;
}

void TListBoxStrings::Insert(int index, const std::string& line)
{
    if (list_.items_.Insert(index, line) >= 0)
        list_.SyncWindow();
}

void TListBoxStrings::Delete(int index)
{
    list_.items_.Delete(index);
    list_.SyncWindow();
}

void TListBoxStrings::Clear()
{
    // A virtual list's lines come from OnData and its count from SetCount, so clearing it does
    // nothing.
    if (list_.items_.Virtual())
        return;
    list_.items_.Clear();
    list_.SyncWindow();
}

int TListBoxStrings::IndexOf(std::string_view line) const
{
    return list_.items_.IndexOf(line);
}

void TListBoxStrings::Exchange(int a, int b)
{
    list_.items_.Exchange(a, b);
    list_.SyncWindow();
}

void TListBoxStrings::Move(int from, int to)
{
    list_.items_.Move(from, to);
    list_.SyncWindow();
}

void TListBoxStrings::BeginUpdate()
{
    // The counter nests. Only the first BeginUpdate turns redraw off: after Begin, Begin the
    // counter is 2, and only the second End (bringing it back to 0) turns redraw on and syncs.
    if (list_.updating_++ == 0 && list_.HandleAllocated())
        SendMessageW(list_.Handle(), WM_SETREDRAW, FALSE, 0);
}

void TListBoxStrings::EndUpdate()
{
    // An EndUpdate with no matching BeginUpdate leaves the counter at 0 instead of taking it
    // negative.
    if (list_.updating_ == 0 || --list_.updating_ > 0)
        return;
    if (list_.HandleAllocated())
        SendMessageW(list_.Handle(), WM_SETREDRAW, TRUE, 0);
    list_.SyncWindow();
}

TListBox::TListBox(TComponent* owner) : TWinControl(owner)
{
    StoreBounds(0, 0, 121, 97);
    SetColor(clWindow);
    SetTabStop(true);
    DoubleBuffered = false;
    items_.SetCompare(CompareAnsiNoCase);
    // The store calls back through these lambdas, so handlers assigned at any time after
    // construction are seen. With no handler a line is empty, data is 0 and a search finds -1.
    items_.OnData = [this](int index) { return OnData ? OnData(this, index) : std::string(); };
    items_.OnDataObject = [this](int index) { return OnDataObject ? OnDataObject(this, index) : std::intptr_t{0}; };
    items_.OnDataFind = [this](std::string_view text) { return OnDataFind ? OnDataFind(this, text) : -1; };
}

TListWindowStyle TListBox::AskedWindowStyle() const
{
    TListBoxOptions o;
    o.Style = style_;
    o.Sorted = Sorted();
    o.MultiSelect = MultiSelect();
    o.ExtendedSelect = extendedSelect_;
    o.IntegralHeight = integralHeight_;
    o.Columns = columns_;
    o.TabWidth = tabWidth_;
    o.BorderSingle = borderStyle_ == TListBorderStyle::bsSingle;
    o.AutoHideScroll = autoHideScroll_;
    return ListBoxWindowStyle(o);
}

void TListBox::CreateParams(TCreateParams& params)
{
    TWinControl::CreateParams(params);
    params.BaseClassName = L"LISTBOX";
    // The window holds the count and the selection only; the lines stay
    // here and are drawn from here. A window that stores every line itself
    // takes time that grows with the square of the count to fill (a deck of
    // two million lines took seconds), setting a count takes none.
    const TListWindowStyle window = ListStorageWindowStyle(AskedWindowStyle());
    params.Style |= window.Style;
    params.ExStyle |= window.ExStyle;
}

// The item height is set before SyncWindow fills in the count, so rows come out the right size. A
// variable owner-draw list instead gets a height per line in SyncWindow.
void TListBox::CreateWnd()
{
    HWND window = Handle();
    if (style_ != TListBoxStyle::lbOwnerDrawVariable)
        SendMessageW(window, LB_SETITEMHEIGHT, 0, itemHeight_);
    if (tabWidth_ > 0) {
        int stop = tabWidth_;
        // One tab stop is given; the window repeats it across the line.
        SendMessageW(window, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&stop));
    }
    SetColumnWidth();
    SyncWindow();
    // The saved top line is restored only after SyncWindow, once the lines exist to scroll to.
    if (savedTopIndex_ > 0)
        SendMessageW(window, LB_SETTOPINDEX, static_cast<WPARAM>(savedTopIndex_), 0);
}

void TListBox::RecreateWnd()
{
    // With no window yet, a later CreateWnd will use the current properties anyway; while loading,
    // re-creation waits.
    if (!HandleAllocated() || IsLoading())
        return;
    HWND old = Handle();
    // The top line, the window above this one, and the focus are read from the old window before
    // it goes, so the new one can take all three back.
    savedTopIndex_ = static_cast<int>(SendMessageW(old, LB_GETTOPINDEX, 0, 0));
    // The new window takes the old one's place among its siblings.
    HWND above = GetWindow(old, GW_HWNDPREV);
    const bool focused = GetFocus() == old;
    WindowGoing();
    DestroyHandle();
    // Handle() makes the new window, which runs CreateWnd and restores savedTopIndex_.
    HWND window = Handle();
    SetWindowPos(window, above != nullptr ? above : HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    if (focused)
        ::SetFocus(window);
}

void TListBox::SyncWindow()
{
    // Between BeginUpdate and EndUpdate nothing reaches the window; EndUpdate syncs once.
    if (!HandleAllocated() || updating_ > 0)
        return;
    HWND window = Handle();
    const int count = items_.Count();
    bool failed = false;
    if (style_ == TListBoxStyle::lbOwnerDrawVariable) {
        // Each line has its own height, measured when it is entered.
        SendMessageW(window, WM_SETREDRAW, FALSE, 0);
        SendMessageW(window, LB_RESETCONTENT, 0, 0);
        for (int i = 0; i < count && !failed; ++i) {
            failed = SendMessageW(window, LB_ADDSTRING, 0, 0) < 0;
            const int height = OnMeasureItem ? OnMeasureItem(this, i) : itemHeight_;
            // Heights are clamped to 1..255 because the window keeps an item height in a byte: a
            // measure of 300 becomes 255, and 0 becomes 1.
            SendMessageW(window, LB_SETITEMHEIGHT, static_cast<WPARAM>(i), std::clamp(height, 1, 255));
        }
        SendMessageW(window, WM_SETREDRAW, TRUE, 0);
    } else {
        // LB_SETCOUNT returns LB_ERR or LB_ERRSPACE, both negative, when the window cannot hold
        // that many.
        failed = SendMessageW(window, LB_SETCOUNT, static_cast<WPARAM>(count), 0) < 0;
    }
    if (failed) {
        // The window could not take the lines: both sides start empty.
        if (items_.Virtual())
            items_.SetCount(0, Name());
        items_.Clear();
        SendMessageW(window, LB_RESETCONTENT, 0, 0);
        // The store's Virtual flag picks the message: a count error for a virtual list, an insert
        // error otherwise.
        throw Exception(items_.Virtual() ? ListCountErrorText(Name()) : ListInsertErrorText());
    }
    // Resetting or recounting the window drops its selection, so the selection is sent again from
    // the store.
    SyncSelection();
    Invalidate();
}

void TListBox::SyncSelection()
{
    if (!HandleAllocated())
        return;
    HWND window = Handle();
    if (!MultiSelect()) {
        SendMessageW(window, LB_SETCURSEL, static_cast<WPARAM>(ItemIndex()), 0);
        return;
    }
    // An lParam of -1 clears the selection on every line before the stored ones are set again.
    SendMessageW(window, LB_SETSEL, FALSE, -1);
    for (int index : items_.SelectedIndexes())
        SendMessageW(window, LB_SETSEL, TRUE, index);
    if (ItemIndex() >= 0)
        SendMessageW(window, LB_SETCARETINDEX, static_cast<WPARAM>(ItemIndex()), FALSE);
}

void TListBox::Assign(std::vector<std::string> lines)
{
    items_.Assign(std::move(lines));
    SyncWindow();
}

void TListBox::SetItemIndex(int index)
{
    // The store decides whether the index really changed. A multi-select window moves only its
    // caret.
    const TItemIndexWrite write = items_.SetItemIndex(index);
    if (!HandleAllocated())
        return;
    if (write.Changed)
        SendMessageW(Handle(), MultiSelect() ? LB_SETCARETINDEX : LB_SETCURSEL, static_cast<WPARAM>(ItemIndex()), 0);
    if (write.Previous >= 0)
        RedrawItem(write.Previous);
}

void TListBox::RedrawItem(int index)
{
    // A line that is gone (or never was) has no rectangle: nothing to draw.
    RECT rect;
    // LB_GETITEMRECT answers LB_ERR for an index outside the list.
    if (SendMessageW(Handle(), LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect)) != LB_ERR)
        ::InvalidateRect(Handle(), &rect, FALSE);
}

void TListBox::SetSelected(int index, bool selected)
{
    if (MultiSelect()) {
        items_.SetSelected(index, selected);
        if (HandleAllocated())
            SendMessageW(Handle(), LB_SETSEL, selected ? TRUE : FALSE, index);
        return;
    }
    // In single selection, selecting one line can change ItemIndex, and only such a change is sent
    // to the window.
    const int before = ItemIndex();
    items_.SetSelected(index, selected);
    if (HandleAllocated() && ItemIndex() != before)
        SendMessageW(Handle(), LB_SETCURSEL, static_cast<WPARAM>(ItemIndex()), 0);
    Invalidate();
}

void TListBox::ClearSelection()
{
    // In single selection, clearing means selecting nothing (index -1).
    if (!MultiSelect())
        return SetItemIndex(-1);
    items_.ClearSelection();
    if (HandleAllocated())
        SendMessageW(Handle(), LB_SETSEL, FALSE, -1);
}

int TListBox::TopIndex() const
{
    // Without a window, the value kept for the next window is reported.
    if (!HandleAllocated())
        return savedTopIndex_;
    return static_cast<int>(SendMessageW(const_cast<TListBox*>(this)->Handle(), LB_GETTOPINDEX, 0, 0));
}

void TListBox::SetTopIndex(int index)
{
    if (TopIndex() == index)
        return;
    // The index is kept even when there is a window, so a re-created window scrolls back to it.
    savedTopIndex_ = index;
    if (HandleAllocated())
        SendMessageW(Handle(), LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
}

void TListBox::SetCount(int count)
{
    items_.SetCount(count, Name());
    SyncWindow();
}

void TListBox::SetItemHeight(int height)
{
    if (height <= 0)
        return;
    itemHeight_ = height;
    if (!HandleAllocated())
        return;
    // Variable owner-draw heights are per line and only SyncWindow sets them, so the whole list is
    // re-entered.
    if (style_ == TListBoxStyle::lbOwnerDrawVariable)
        SyncWindow();
    else
        SendMessageW(Handle(), LB_SETITEMHEIGHT, 0, height);
    Invalidate();
}

void TListBox::Changed(bool recreate)
{
    if (recreate)
        RecreateWnd();
    else
        SyncWindow();
}

void TListBox::SetStyle(TListBoxStyle style)
{
    if (style == style_)
        return;
    items_.SetVirtual(IsVirtualListStyle(style));
    style_ = style;
    Changed(true);
}

void TListBox::SetSorted(bool sorted)
{
    if (sorted == Sorted())
        return;
    items_.SetSorted(sorted);
    // A virtual list is only resynced, not re-created, when sorting changes.
    Changed(!items_.Virtual());
}

void TListBox::SetMultiSelect(bool multiSelect)
{
    if (multiSelect == MultiSelect())
        return;
    items_.SetMultiSelect(multiSelect);
    Changed(true);
}

void TListBox::SetExtendedSelect(bool extendedSelect)
{
    if (extendedSelect == extendedSelect_)
        return;
    extendedSelect_ = extendedSelect;
    Changed(true);
}

void TListBox::SetIntegralHeight(bool integralHeight)
{
    if (integralHeight == integralHeight_)
        return;
    integralHeight_ = integralHeight;
    Changed(true);
}

void TListBox::SetBorderStyle(TListBorderStyle style)
{
    if (style == borderStyle_)
        return;
    borderStyle_ = style;
    Changed(true);
}

void TListBox::SetAutoHideScroll(bool autoHide)
{
    if (autoHide == autoHideScroll_)
        return;
    autoHideScroll_ = autoHide;
    Changed(true);
}

void TListBox::SetTabWidth(int width)
{
    width = std::max(0, width);
    if (width == tabWidth_)
        return;
    tabWidth_ = width;
    Changed(true);
}

void TListBox::SetColumns(int columns)
{
    columns = std::max(0, columns);
    if (columns == columns_)
        return;
    // Only going between 0 and some columns re-creates the window. For example, 2 to 3 columns
    // only recomputes the width, while 0 to 2 makes the window again.
    const bool multiColumnChanges = (columns == 0) != (columns_ == 0);
    columns_ = columns;
    if (multiColumnChanges)
        Changed(true);
    else
        SetColumnWidth();
}

void TListBox::SetColumnWidth()
{
    // The deck's list has no columns: there is nothing to divide by.
    if (!HandleAllocated())
        return;
    if (const auto width = ListColumnWidth(Width(), columns_))
        SendMessageW(Handle(), LB_SETCOLUMNWIDTH, static_cast<WPARAM>(*width), 0);
}

void TListBox::WMGetText(TMessage& m)
{
    // The window has no text of its own: it answers with the stored lines.
    const auto index = static_cast<int>(m.WParam);
    // The check is made on wParam itself, before the cast, so an index above INT_MAX cannot wrap
    // to a negative int.
    if (m.WParam > 0x7FFFFFFF || index >= items_.Count()) {
        m.Result = LB_ERR;
        return;
    }
    const std::wstring text = AnsiToWide(items_.Get(index));
    // LB_GETTEXTLEN wants only the length. LB_GETTEXT copies the line with its terminator into the
    // caller's buffer. Both answer with a count of UTF-16 units.
    if (m.Msg == LB_GETTEXT)
        std::copy(text.c_str(), text.c_str() + text.size() + 1, reinterpret_cast<wchar_t*>(m.LParam));
    m.Result = static_cast<LRESULT>(text.size());
}

void TListBox::CNDrawItem(TMessage& m)
{
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(m.LParam);
    m.Result = TRUE;
    // An itemID of -1 (for example, focus drawn in an empty list) or an index past the stored
    // lines draws nothing, but the message is still answered as handled.
    if (ItemsHidden() || item->itemID == static_cast<UINT>(-1) || item->itemID >= static_cast<UINT>(items_.Count()))
        return;
    const int index = static_cast<int>(item->itemID);
    const bool focused = GetFocus() == Handle();
    // In single selection, the stored line is painted highlighted even while the window lacks the
    // focus.
    const bool selected = (item->itemState & ODS_SELECTED) != 0 || (!MultiSelect() && !focused && index == ItemIndex());
    TCanvas canvas(item->hDC);
    const TColor back = ItemBackColor();
    TColor text = ItemFontColor();
    // A disabled list's text is mixed with the background at 0.4.
    if (!Enabled())
        text = MixColors(ColorToRGB(text), ColorToRGB(back), 0.4);
    canvas.Brush.Color = selected ? clHighlight : back;
    RECT rect = item->rcItem;
    canvas.FillRect(rect);
    canvas.Font = Font();
    canvas.Font.SetColor(selected ? clHighlightText : text);
    const bool ownerDrawn = style_ == TListBoxStyle::lbOwnerDrawFixed || style_ == TListBoxStyle::lbOwnerDrawVariable ||
                            style_ == TListBoxStyle::lbVirtualOwnerDraw;
    if (ownerDrawn && OnDrawItem) {
        OnDrawItem(this, index, canvas, rect, item->itemState);
    } else {
        UINT flags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
        // Tab stops are in dialog units, four to a character.
        if (tabWidth_ > 0)
            flags |= DT_EXPANDTABS | DT_TABSTOP | (static_cast<UINT>(std::clamp(tabWidth_ / 4, 1, 255)) << 8);
        rect.left += 2;
        canvas.DrawText(rect, Narrow(AnsiToWide(items_.Get(index))), flags);
    }
    // The focus rectangle goes over whatever was drawn, whether by the handler or by the default
    // text.
    if (item->itemState & ODS_FOCUS)
        DrawFocusRect(item->hDC, &item->rcItem);
}

void TListBox::SelChanged()
{
    HWND window = Handle();
    if (!MultiSelect()) {
        // The window's selection is copied into the store.
        items_.SetItemIndex(static_cast<int>(SendMessageW(window, LB_GETCURSEL, 0, 0)));
        return;
    }
    const auto count = SendMessageW(window, LB_GETSELCOUNT, 0, 0);
    // A negative answer from LB_GETSELCOUNT (LB_ERR) gives an empty vector, so LB_GETSELITEMS is
    // not sent.
    std::vector<int> selected(static_cast<std::size_t>(std::max<LRESULT>(0, count)));
    if (!selected.empty())
        SendMessageW(window, LB_GETSELITEMS, selected.size(), reinterpret_cast<LPARAM>(selected.data()));
    items_.ClearSelection();
    for (int index : selected)
        if (index >= 0 && index < items_.Count())
            items_.SetSelected(index, true);
    items_.SetItemIndex(static_cast<int>(SendMessageW(window, LB_GETCARETINDEX, 0, 0)));
}

void TListBox::CNCommand(TMessage& m)
{
    switch (HIWORD(m.WParam)) {
    case LBN_SELCHANGE:
        // The store is updated before OnChange and Click, so handlers read the new selection.
        SelChanged();
        if (OnChange)
            OnChange(this);
        Click();
        break;
    case LBN_DBLCLK:
        if (OnDblClick)
            OnDblClick(this);
        break;
    default: break;
    }
}

void TListBox::WMChar(TMessage& m)
{
    // With AutoComplete off, the window's own handling of the key runs unchanged.
    if (!AutoComplete)
        return TWinControl::WndProc(m);
    // The typed character in the lines' code page: one byte, or two for a
    // double-byte character.
    const auto unit = static_cast<wchar_t>(m.WParam);
    char bytes[8];
    // If the conversion fails, n is 0 and the type-ahead gets an empty key.
    const int n = WideCharToMultiByte(CP_ACP, 0, &unit, 1, bytes, sizeof bytes, nullptr, nullptr);
    const TTypeAheadStep step =
        typeAhead_.Key(std::string_view(bytes, static_cast<std::size_t>(std::max(0, n))), GetTickCount(),
                       AutoCompleteDelay);
    // When the type-ahead does not swallow the key, the default handling runs as well.
    if (!step.Swallow)
        TWinControl::WndProc(m);
    const int target = TypeAheadTarget(step, items_);
    // A negative target means no line matched, so the selection is left alone.
    if (target < 0)
        return;
    if (MultiSelect()) {
        items_.ClearSelection();
        items_.SetSelected(target, true);
        items_.SetItemIndex(target);
        SyncSelection();
    } else {
        SetItemIndex(target);
    }
    if (OnChange)
        OnChange(this);
    Click();
}

void TListBox::WMPrintClient(TMessage& m)
{
    // The window prints only its lines: the room below them gets the
    // background it would be erased with on screen.
    HDC dc = reinterpret_cast<HDC>(m.WParam);
    if (dc != nullptr && HandleAllocated()) {
        RECT client;
        GetClientRect(Handle(), &client);
        // The brush is the one the list answers CN_CTLCOLORLISTBOX with, the same one used on
        // screen.
        const auto brush = reinterpret_cast<HBRUSH>(
            Perform(CN_CTLCOLORLISTBOX, m.WParam, reinterpret_cast<LPARAM>(Handle())));
        if (brush != nullptr)
            FillRect(dc, &client, brush);
    }
    TWinControl::WndProc(m);
}

void TListBox::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case LB_GETTEXT:
    case LB_GETTEXTLEN: return WMGetText(m);
    case CN_DRAWITEM: return CNDrawItem(m);
    case CN_COMMAND: return CNCommand(m);
    case CN_CTLCOLORLISTBOX: m.Result = ControlColor(reinterpret_cast<HDC>(m.WParam)); return;
    case WM_CHAR: return WMChar(m);
    case WM_SIZE:
        // The base handler runs first so that the new Width() is in place before the column width
        // is computed from it.
        TWinControl::WndProc(m);
        SetColumnWidth();
        return;
    case WM_PRINTCLIENT: return WMPrintClient(m);
    default: TWinControl::WndProc(m);
    }
}

}  // namespace taramel
