/*
 * Skins an edit-style window. It answers the window's colour requests with the skin section's
 * normal or hot colours, paints the section's border over the system frame, and prints the window
 * with its border and bars. It redraws when focus, enabled state, hover or a repaint command
 * changes the hot look. KeepStandardLook must run before ApplySkinLook, so that a control's own
 * colours are saved before the skin overwrites them; RestoreStandardLook puts them back and drops
 * the brush.
 */
#include "windows/EditWnd_win.h"

#include "engine/ControlPaint_win.h"
#include "engine/SkinCommand_win.h"
#include "framework/Control.h"
#include "framework/Handles.h"
#include "render/Bitmap.h"
#include "render/SysColors.h"

namespace taramel {

TacEditWnd::TacEditWnd(HWND window, TsCommonData* skinData, const char* section)
    : TacScrollWnd(window, skinData, section)
{
}

TacEditWnd::~TacEditWnd() = default;

// The look is hot only while the window is enabled and has either the focus or the pointer.
bool TacEditWnd::HotLook() const
{
    return IsWindowEnabled(Handle()) && (GetFocus() == Handle() || IsHotWindow());
}

// Only if this runs first does controlColorsKept_ let ApplySkinLook recolour the control, so
// RestoreStandardLook always has saved values to put back.
void TacEditWnd::KeepStandardLook()
{
    // A standard window's colours are its parent's answer to its colour
    // request: there is nothing in the window to keep, only our answer to
    // withdraw later. A control of ours keeps its colours in itself.
    colorsApplied_ = false;
    if (TControl* control = OwnColoredControl()) {
        savedControlColor_ = control->Color();
        savedControlFontColor_ = control->Font().Color();
        controlColorsKept_ = true;
    }
}

TControl* TacEditWnd::OwnColoredControl() const
{
    // Standard dialogs' windows have no control; a control whose colours
    // were chosen by hand keeps them.
    TControl* control = SkinData().OwnerControl();
    // Null also when the skin data has no owner control, so the callers leave the colours alone.
    return control != nullptr && !InDialog && !SkinData().CustomColor() ? control : nullptr;
}

// When the section is missing, colorsApplied_ stays unchanged. For example, a hot look whose
// HotFontColor[0] is -1 falls back to FontColor[0] while still taking HotColor.
void TacEditWnd::ApplySkinLook()
{
    TacScrollWnd::ApplySkinLook();
    const TsGeneralData* section = SkinData().Section();
    if (section == nullptr)
        return;
    const bool hot = HotLook();
    color_ = hot ? section->HotColor : section->Color;
    const TColor hotFont = section->HotFontColor[0];
    fontColor_ = hot && hotFont != -1 ? hotFont : section->FontColor[0];
    colorsApplied_ = true;
    // The control is recoloured only when its own colours were saved. A hand-chosen font keeps its
    // colour.
    if (TControl* control = OwnColoredControl(); control != nullptr && controlColorsKept_) {
        if (control->Color() != color_)
            control->SetColor(color_);
        if (!SkinData().CustomFont() && control->Font().Color() != fontColor_)
            control->Font().SetColor(fontColor_);
    }
}

void TacEditWnd::RestoreStandardLook()
{
    if (TControl* control = SkinData().OwnerControl(); control != nullptr && controlColorsKept_) {
        control->SetColor(savedControlColor_);
        control->Font().SetColor(savedControlFontColor_);
    }
    controlColorsKept_ = false;
    colorsApplied_ = false;
    brush_.Reset();
    brushColor_ = clNone;
    SkinLookApplied = false;
    // SWP_FRAMECHANGED makes the system recompute and repaint the non-client area, so its own
    // border replaces the skinned one.
    if (IsWindow(Handle())) {
        SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                     SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        InvalidateRect(Handle(), nullptr, TRUE);
    }
}

// Returns null when the window is detached, the skin is inactive or the window is disabled. The
// second colorsApplied_ test covers ApplySkinLook returning early for lack of a section.
HBRUSH TacEditWnd::ColorRequest(HDC dc)
{
    if (Detached() || !SkinActive() || !IsWindowEnabled(Handle()))
        return nullptr;
    if (!colorsApplied_)
        ApplySkinLook();
    if (!colorsApplied_)
        return nullptr;
    SetTextColor(dc, ColorToRGB(fontColor_));
    SetBkColor(dc, ColorToRGB(color_));
    // One brush per colour, kept until the colour changes: a request comes
    // with every repaint of the field.
    if (!brush_ || brushColor_ != color_) {
        brush_.Reset(CreateSolidBrush(ColorToRGB(color_)));
        brushColor_ = color_;
    }
    return brush_.Get();
}

// Gives the client area in window coordinates, widened by any shown scroll bar. Example: window at
// (100,100) with client origin at (102,102) and a 200x100 client gives (2,2,202,102). A shown
// right-hand vertical bar 17 wide makes the right edge 219.
RECT TacEditWnd::InnerRect() const
{
    HWND w = Handle();
    RECT window{}, client{};
    GetWindowRect(w, &window);
    GetClientRect(w, &client);
    MapWindowPoints(w, nullptr, reinterpret_cast<POINT*>(&client), 2);
    OffsetRect(&client, -window.left, -window.top);
    // The bars stand beside the client area, inside the border.
    const LONG_PTR style = GetWindowLongPtrW(w, GWL_STYLE);
    const bool leftBar = (GetWindowLongPtrW(w, GWL_EXSTYLE) & WS_EX_LEFTSCROLLBAR) != 0;
    auto& self = const_cast<TacEditWnd&>(*this);
    if ((style & WS_VSCROLL) != 0 && self.Bar(soVertical).Shown) {
        const int v = GetSystemMetrics(SM_CXVSCROLL);
        if (leftBar)
            client.left -= v;
        else
            client.right += v;
    }
    if ((style & WS_HSCROLL) != 0 && self.Bar(soHorizontal).Shown)
        client.bottom += GetSystemMetrics(SM_CYHSCROLL);
    return client;
}

void TacEditWnd::PaintBorder(HDC dc)
{
    if (!MeasureWindow() || SkinData().SectionIndex < 0)
        return;
    const RECT inner = InnerRect();
    // No border at all: nothing of the section shows.
    if (inner.left <= 0 && inner.top <= 0 && inner.right >= WndSize.cx && inner.bottom >= WndSize.cy)
        return;
    // The whole section is painted into the cache, then copied with the inner rectangle clipped
    // out, so only the border ring reaches the window.
    TBitmap& cache = PrepareCache();
    const int state = HotLook() ? 1 : 0;
    PaintControlSection(SkinData(), ParentBackground(), true, cache, TRect{0, 0, WndSize.cx, WndSize.cy}, state);
    SkinData().CacheDirty = false;
    const int saved = SaveDC(dc);
    ExcludeClipRect(dc, inner.left, inner.top, inner.right, inner.bottom);
    CopyCacheTo(dc);
    RestoreDC(dc, saved);
}

LRESULT TacEditWnd::OnNcPaint(WPARAM wParam, LPARAM lParam)
{
    // The system's frame and the skinned bars first, then the border over
    // the system's one.
    const LRESULT result = TacScrollWnd::SkinWndProc(WM_NCPAINT, wParam, lParam);
    // The system's result is returned whether or not the border is painted.
    if (!IsWindowVisible(Handle()) || UpdatingNow())
        return result;
    TWindowDC dc(Handle(), true);
    if (dc.Get() != nullptr)
        PaintBorder(dc.Get());
    return result;
}

void TacEditWnd::PrintWindowTo(HDC dc, LPARAM flags)
{
    if ((flags & PRF_NONCLIENT) != 0) {
        PaintBorder(dc);
        PaintBars(dc);
    }
    if ((flags & PRF_CLIENT) == 0)
        return;
    RECT client{};
    GetClientRect(Handle(), &client);
    POINT origin{};
    MapWindowPoints(Handle(), nullptr, &origin, 1);
    RECT window{};
    GetWindowRect(Handle(), &window);
    // The client origin's offset inside the window. Shifting the viewport by it lets the window
    // draw its client from (0,0) into a window-based DC.
    const int dx = origin.x - window.left, dy = origin.y - window.top;
    const int saved = SaveDC(dc);
    POINT old{};
    OffsetViewportOrgEx(dc, dx, dy, &old);
    IntersectClipRect(dc, 0, 0, client.right, client.bottom);
    // The window's own painting: background, content, then anything it
    // draws only when printed.
    SendMessageW(Handle(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    // PRF_NONCLIENT is removed because the border and bars were already painted above.
    CallPrevWndProc(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), flags & ~PRF_NONCLIENT);
    RestoreDC(dc, saved);
}

void TacEditWnd::HotLookChanged()
{
    ApplySkinLook();
    // The cache is marked stale so the next border paint uses the new state.
    SkinData().CacheDirty = true;
    if (IsWindowVisible(Handle()))
        RedrawWindow(Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE);
}

LRESULT TacEditWnd::SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Without an active skin or a section, every message goes to the base procedure unchanged.
    if (!SkinActive() || SkinData().SectionIndex < 0)
        return TacScrollWnd::SkinWndProc(msg, wParam, lParam);
    switch (msg) {
    case WM_NCPAINT:
        return OnNcPaint(wParam, lParam);
    case WM_PAINT:
    case WM_ERASEBKGND:
        if (!SkinLookApplied)
            ApplySkinLook();
        break;
    case WM_PRINT:
        // A WM_PRINT with no DC paints nothing, but is still answered with 0.
        if (wParam != 0)
            PrintWindowTo(reinterpret_cast<HDC>(wParam), lParam);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE: {
        const LRESULT result = TacScrollWnd::SkinWndProc(msg, wParam, lParam);
        HotLookChanged();
        return result;
    }
    case WM_MOUSEMOVE:
    case WM_MOUSELEAVE: {
        // The hot state is compared before and after, so a redraw happens only when hovering
        // actually changed the look.
        const bool before = HotLook();
        const LRESULT result = TacScrollWnd::SkinWndProc(msg, wParam, lParam);
        if (IsWindow(Handle()) && !Detached() && HotLook() != before)
            HotLookChanged();
        return result;
    }
    case SM_ALPHACMD:
        switch (SkinCommandOf(wParam)) {
        case CMD_GET_SKIN_INDEX:
            // SectionIndex is at least 0 here, so the answer is always at least 1.
            return SkinData().SectionIndex + 1;
        case CMD_REPAINT: {
            const LRESULT result = TacScrollWnd::SkinWndProc(msg, wParam, lParam);
            HotLookChanged();
            return result;
        }
        default:
            break;
        }
        break;
    default:
        break;
    }
    return TacScrollWnd::SkinWndProc(msg, wParam, lParam);
}

}  // namespace taramel
