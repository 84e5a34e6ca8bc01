/*
 * Skins list views, tree views and their column headers. TacViewWnd reads the view's own colours
 * when it takes the window over, sends the skin's field colours with the view's own messages only
 * when they change, and writes the saved colours back when the skin goes. The subclasses differ
 * only in their colour-message table and how the header is found. The header is wrapped lazily, at
 * the first paint while the skin is on. TacHeaderWnd draws the whole strip into the skin cache
 * bitmap and tracks the hot and pressed column from mouse messages, repainting only when one of
 * them changes.
 */
#include "windows/ListViewWnd_win.h"

#include <commctrl.h>
#include <windowsx.h>

#include <iterator>

#include "engine/ControlPaint_win.h"
#include "framework/Unicode.h"
#include "paint/Glyphs.h"
#include "paint/SectionPaint.h"
#include "paint/Text_win.h"
#include "paint/Textures.h"
#include "render/SysColors.h"
#include "render/Bitmap_win.h"
#include "skin/SkinLookups.h"

namespace taramel {

namespace {

// List views have all three colours. The colour goes in lParam because ColorInWParam is false.
constexpr TacViewColorMessages kListViewColors{LVM_GETBKCOLOR,     LVM_SETBKCOLOR,     LVM_GETTEXTCOLOR,
                                               LVM_SETTEXTCOLOR,   LVM_GETTEXTBKCOLOR, LVM_SETTEXTBKCOLOR,
                                               false};
// Tree views have no text-background message. Its zeros make Get return CLR_DEFAULT and Set do
// nothing.
constexpr TacViewColorMessages kTreeViewColors{TVM_GETBKCOLOR, TVM_SETBKCOLOR, TVM_GETTEXTCOLOR, TVM_SETTEXTCOLOR,
                                               0,              0,              false};
// Every read and write is a no-op, so the view's own colours are never touched.
constexpr TacViewColorMessages kNoColors{0, 0, 0, 0, 0, 0, false};

// The room a column keeps free at each side of its text, and the width of
// the sort arrow's place.
constexpr int kHeaderTextMargin = 6;
constexpr int kSortArrowWidth = 12;

UINT HeaderAlignment(int format)
{
    // Only the justify bits count. HDF_LEFT and any other value give DT_LEFT.
    switch (format & HDF_JUSTIFYMASK) {
    case HDF_RIGHT: return DT_RIGHT;
    case HDF_CENTER: return DT_CENTER;
    default: return DT_LEFT;
    }
}

}  // namespace

// ---- views that keep their colours ----

TacViewWnd::TacViewWnd(HWND window, TsCommonData* skinData, const char* section,
                       const TacViewColorMessages& messages)
    : TacEditWnd(window, skinData, section), messages_(messages)
{
}

HWND TacViewWnd::HeaderWindow() const
{
    // The default finds the first child of the header class. List views ask the view instead
    // (LVM_GETHEADER).
    return FindWindowExW(Handle(), nullptr, WC_HEADERW, nullptr);
}

COLORREF TacViewWnd::Get(UINT msg) const
{
    // A missing message reads as CLR_DEFAULT, and writing it back is a no-op in Set.
    return msg != 0 ? static_cast<COLORREF>(SendMessageW(Handle(), msg, 0, 0)) : CLR_DEFAULT;
}

void TacViewWnd::Set(UINT msg, COLORREF color)
{
    if (msg == 0)
        return;
    if (messages_.ColorInWParam)
        SendMessageW(Handle(), msg, static_cast<WPARAM>(color), 0);
    else
        SendMessageW(Handle(), msg, 0, static_cast<LPARAM>(color));
}

void TacViewWnd::KeepStandardLook()
{
    // The base runs first, and the colours are read before any skin colour is sent, so the
    // standard colours are what gets saved.
    TacEditWnd::KeepStandardLook();
    savedBk_ = Get(messages_.GetBk);
    savedText_ = Get(messages_.GetText);
    savedTextBk_ = Get(messages_.GetTextBk);
    // CLR_INVALID marks "nothing sent yet", so the next ApplySkinLook sends both colours.
    appliedBk_ = appliedText_ = CLR_INVALID;
    kept_ = true;
}

void TacViewWnd::ApplySkinLook()
{
    TacEditWnd::ApplySkinLook();
    // Colours are never changed unless the base applied skin colours and the originals were saved
    // to give back.
    if (!FieldColorsApplied() || !kept_)
        return;
    // Setting a colour makes the view repaint everything: only a change is
    // sent.
    const COLORREF bkRef = ColorToRGB(FieldColor()), textRef = ColorToRGB(FieldFontColor());
    if (bkRef != appliedBk_) {
        Set(messages_.SetBk, bkRef);
        // The text background gets the field colour too, so item text cells match the field.
        Set(messages_.SetTextBk, bkRef);
        appliedBk_ = bkRef;
    }
    if (textRef != appliedText_) {
        Set(messages_.SetText, textRef);
        appliedText_ = textRef;
    }
}

void TacViewWnd::RestoreStandardLook()
{
    // The header wrapper is released before the view's colours go back.
    header_.reset();
    // During destruction the window may already be gone; then no messages are sent.
    if (kept_ && IsWindow(Handle())) {
        Set(messages_.SetBk, savedBk_);
        Set(messages_.SetTextBk, savedTextBk_);
        Set(messages_.SetText, savedText_);
    }
    // Clearing the applied colours makes a later skin send them again.
    appliedBk_ = appliedText_ = CLR_INVALID;
    TacEditWnd::RestoreStandardLook();
}

void TacViewWnd::WrapHeader()
{
    // A live wrapper means nothing to do. A detached one is dropped and a fresh attempt is made.
    if (header_ && !header_->Detached())
        return;
    header_.reset();
    HWND header = HeaderWindow();
    // A header that already has a wrapper of any kind is left to it.
    if (header == nullptr || TacMainWnd::FromWindow(header) != nullptr)
        return;
    auto wrapper = std::make_unique<TacHeaderWnd>(header);
    wrapper->InDialog = InDialog;
    wrapper->Attach();
    // The wrapper is kept only if Attach took hold; otherwise the unique_ptr frees it at scope
    // end.
    if (!wrapper->Detached())
        header_.reset(wrapper.release());
}

LRESULT TacViewWnd::SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Views create their header on demand, so every paint retries. After the first success,
    // WrapHeader returns at once.
    if (SkinActive() && SkinData().SectionIndex >= 0 && (msg == WM_PAINT || msg == WM_NCPAINT))
        WrapHeader();
    return TacEditWnd::SkinWndProc(msg, wParam, lParam);
}

TacListViewWnd::TacListViewWnd(HWND window, TsCommonData* skinData, const char* section)
    : TacViewWnd(window, skinData, section, kListViewColors)
{
}

HWND TacListViewWnd::HeaderWindow() const
{
    return reinterpret_cast<HWND>(SendMessageW(Handle(), LVM_GETHEADER, 0, 0));
}

TacTreeViewWnd::TacTreeViewWnd(HWND window, TsCommonData* skinData, const char* section)
    : TacViewWnd(window, skinData, section, kTreeViewColors)
{
}

TacVirtualTreeViewWnd::TacVirtualTreeViewWnd(HWND window, TsCommonData* skinData, const char* section)
    : TacViewWnd(window, skinData, section, kNoColors)
{
}

// ---- column headers ----

TacHeaderWnd::TacHeaderWnd(HWND window, const char* section) : TacMainWnd(window, nullptr, section) {}

int TacHeaderWnd::ItemState(int index) const
{
    // A disabled header shows every column resting.
    if (!IsWindowEnabled(Handle()))
        return 0;
    // Pressed counts only while the header holds the mouse capture. A press left over after
    // capture was lost falls through to the hot check.
    if (index == pressed_ && GetCapture() == Handle())
        return 2;
    return index == hot_ ? 1 : 0;
}

int TacHeaderWnd::ItemAt(LPARAM clientPoint) const
{
    HDHITTESTINFO hit{};
    hit.pt = {GET_X_LPARAM(clientPoint), GET_Y_LPARAM(clientPoint)};
    const auto index = static_cast<int>(SendMessageW(Handle(), HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    // Points not on a column's header part give -1.
    return (hit.flags & HHT_ONHEADER) != 0 ? index : -1;
}

void TacHeaderWnd::PaintItem(TBitmap& cache, HDC cacheDC, const BgCache& bg, int index)
{
    RECT r{};
    // Columns with no rectangle, or a zero-width one, are skipped.
    if (!SendMessageW(Handle(), HDM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r)) || IsRectEmpty(&r))
        return;
    const TSkinTables& tables = *SkinData().Tables();
    const int section = SkinData().SectionIndex;
    const int state = ItemState(index);
    // The column face is painted before the text is queried, so it appears even when that query
    // fails.
    PaintControlSection(SkinData(), bg, true, cache, TRect{r.left, r.top, r.right, r.bottom}, state);
    wchar_t text[260] = {};
    HDITEMW item{};
    item.mask = HDI_TEXT | HDI_FORMAT;
    item.pszText = text;
    // Longer titles are cut to the buffer's 260 characters.
    item.cchTextMax = static_cast<int>(std::size(text));
    if (!SendMessageW(Handle(), HDM_GETITEMW, index, reinterpret_cast<LPARAM>(&item)))
        return;
    RECT textRect{r.left + kHeaderTextMargin, r.top, r.right - kHeaderTextMargin, r.bottom};
    const bool enabled = IsWindowEnabled(Handle()) != FALSE;
    // The arrow takes the right end of the text room. For example, for a column spanning 0–100,
    // the text room is 6–94; with a sort flag it shrinks to 6–82, and the arrow goes at 82–94.
    // Columns with 12 pixels or less of text room get no arrow.
    if ((item.fmt & (HDF_SORTUP | HDF_SORTDOWN)) != 0 && textRect.right - textRect.left > kSortArrowWidth) {
        textRect.right -= kSortArrowWidth;
        const TRect arrow{textRect.right, r.top, textRect.right + kSortArrowWidth, r.bottom};
        // The arrow is drawn into the bitmap's pixels, so pending GDI work on cacheDC is flushed
        // first.
        GdiFlush();
        DrawArrowHead(cache, arrow, (item.fmt & HDF_SORTUP) != 0 ? TArrowDirection::Up : TArrowDirection::Down,
                      ArrowColor(tables, section, state, enabled));
    }
    // Pressed columns move their text as a pressed button does.
    if (state == 2)
        OffsetRect(&textRect, 1, 1);
    if (text[0] != 0)
        DrawSectionText(cacheDC, Narrow(text), &tables, section, enabled, state == 1,
                        HeaderAlignment(item.fmt) | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX,
                        textRect);
}

void TacHeaderWnd::Paint(HDC dc)
{
    // Nothing is painted until the window is measured and the skin's tables exist.
    if (!MeasureWindow() || SkinData().Tables() == nullptr)
        return;
    TBitmap& cache = PrepareCache();
    const BgCache bg = ParentBackground();
    FillWithBackground(cache, bg);
    const int count = static_cast<int>(SendMessageW(Handle(), HDM_GETITEMCOUNT, 0, 0));
    // The strip beyond the last column is a resting column of its own.
    int right = 0;
    for (int i = 0; i < count; ++i) {
        RECT r{};
        if (SendMessageW(Handle(), HDM_GETITEMRECT, i, reinterpret_cast<LPARAM>(&r)))
            right = std::max<int>(right, r.right);
    }
    // For example, if the columns end at 250 and the header is 400 wide, 250–400 is painted as a
    // resting column.
    if (right < WndSize.cx)
        PaintControlSection(SkinData(), bg, true, cache, TRect{right, 0, WndSize.cx, WndSize.cy}, 0);
    GdiFlush();
    if (HDC cacheDC = BitmapDC(cache)) {
        // The font and transparent mode are set inside saved DC state and undone after the
        // columns.
        const int saved = SaveDC(cacheDC);
        SelectObject(cacheDC, WindowFont());
        SetBkMode(cacheDC, TRANSPARENT);
        for (int i = 0; i < count; ++i)
            PaintItem(cache, cacheDC, bg, i);
        RestoreDC(cacheDC, saved);
        GdiFlush();
    }
    SkinData().CacheDirty = false;
    CopyCacheTo(dc);
}

LRESULT TacHeaderWnd::SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (!SkinActive() || SkinData().SectionIndex < 0)
        return TacMainWnd::SkinWndProc(msg, wParam, lParam);
    // ownsFrame is false, so WM_NCPAINT still reaches the header's own frame painting.
    if (LRESULT result = 0; AnswerPaintMessage(msg, wParam, false, result, [this](HDC dc) { Paint(dc); }))
        return result;
    // The new hot and pressed columns are worked out before the header handles the message, and
    // compared with the stored ones after it.
    int hot = hot_, pressed = pressed_;
    switch (msg) {
    case WM_MOUSEMOVE: hot = ItemAt(lParam); break;
    // The leave notice is requested by the base's WM_MOUSEMOVE handling when the header becomes
    // the hot window.
    case WM_MOUSELEAVE: hot = -1; break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: pressed = ItemAt(lParam); break;
    case WM_LBUTTONUP:
    // Losing capture ends the press, so no column stays drawn as pressed.
    case WM_CAPTURECHANGED: pressed = -1; break;
    case HDM_INSERTITEMW:
    case HDM_DELETEITEM:
    case HDM_SETITEMW:
    case WM_ENABLE: {
        // Column and enable changes repaint after the header has applied them. The window may be
        // destroyed or detached during the call, hence the checks.
        const LRESULT result = TacMainWnd::SkinWndProc(msg, wParam, lParam);
        if (IsWindow(Handle()) && !Detached())
            Repaint();
        return result;
    }
    default: return TacMainWnd::SkinWndProc(msg, wParam, lParam);
    }
    const LRESULT result = TacMainWnd::SkinWndProc(msg, wParam, lParam);
    // Only a change of the column under the mouse or pressed repaints.
    if ((hot != hot_ || pressed != pressed_) && IsWindow(Handle()) && !Detached()) {
        hot_ = hot;
        pressed_ = pressed;
        Repaint();
    }
    return result;
}

}  // namespace taramel
