/*
 * Paints combo boxes and up-down controls from the skin, and both use PaintArrowButton for their
 * buttons. A combo box first lets the system paint into its cache. It then lays the skin's field
 * over everything but the item rectangle, adds the drop-down button, and blends the result when
 * the control is disabled. Its list window gets a wrapper of its own on the first paint. The spin
 * control paints its two halves from pressed_ and hot_, which its message handler updates around
 * the base handling; it redraws only when the state of a half changed or on WM_ENABLE.
 */
#include "windows/ComboBoxWnd_win.h"

#include <commctrl.h>
#include <windowsx.h>

#include "engine/ControlPaint_win.h"
#include "engine/SkinCommand_win.h"
#include "paint/Glyphs.h"
#include "paint/SectionPaint.h"
#include "render/BitmapCopy.h"
#include "render/Bitmap_win.h"
#include "render/PaintDisabled.h"
#include "skin/SkinLookups.h"

namespace taramel {

namespace {

// One skinned button with its arrow into `cache` at `r`.
void PaintArrowButton(TBitmap& cache, const TSkinTables& tables, std::string_view sectionName, const BgCache& bg,
                      const RECT& r, int state, bool enabled, TArrowDirection direction)
{
    // An empty rectangle, such as the button of a combo box that has none, draws nothing at all.
    const TRect rect{r.left, r.top, r.right, r.bottom};
    if (rect.Empty())
        return;
    // The section is looked up by name on every call, and PaintSection is given both the index and
    // the name.
    const int section = FindSection(tables, sectionName);
    PaintSection(tables, section, sectionName, bg, SectionPatterns{}, SectionTarget{&cache, rect, 0, 0}, state, true);
    // The arrow is drawn after the section so that it lies on top; its colour follows the state
    // and the enabled flag.
    DrawArrowHead(cache, rect, direction, ArrowColor(tables, section, state, enabled));
}

// Copies `from` into `to` everywhere but inside `keep`.
void CopyAround(TBitmap& to, TBitmap& from, const RECT& keep)
{
    // The four strips lie above, below, left of and right of keep. Example: a 100x20 picture with
    // keep {3,3,80,17} gives {0,0,100,3}, {0,17,100,20}, {0,3,3,17} and {80,3,100,17}. Strips with
    // no area, such as the top strip when keep.top is 0, are skipped.
    const int w = from.Width(), h = from.Height();
    const TRect strips[4] = {{0, 0, w, keep.top},
                             {0, keep.bottom, w, h},
                             {0, keep.top, keep.left, keep.bottom},
                             {keep.right, keep.top, w, keep.bottom}};
    for (const TRect& s : strips)
        if (s.Left < s.Right && s.Top < s.Bottom)
            CopyBitmapRect(to, s.Left, s.Top, from, s);
}

bool CursorIn(HWND window, const RECT& clientRect)
{
    // The cursor is turned into client coordinates because the rectangle it is tested against is
    // given in the combo box's client coordinates.
    POINT p{};
    GetCursorPos(&p);
    ScreenToClient(window, &p);
    return PtInRect(&clientRect, p) != FALSE;
}

}  // namespace

// ---- combo boxes ----

TacComboBoxWnd::TacComboBoxWnd(HWND window, TsCommonData* skinData, const char* section)
    : TacEditWnd(window, skinData, section)
{
}

// Returns 0 when the info can't be read or there is no button. Returns 2 while the button is
// pressed or the list is dropped. Returns 1 only when the control is enabled, is the hot window
// and the cursor is on the button.
int TacComboBoxWnd::ButtonState()
{
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    if (!GetComboBoxInfo(Handle(), &info) || IsRectEmpty(&info.rcButton))
        return 0;
    if ((info.stateButton & STATE_SYSTEM_PRESSED) != 0 || SendMessageW(Handle(), CB_GETDROPPEDSTATE, 0, 0) != 0)
        return 2;
    return IsWindowEnabled(Handle()) && IsHotWindow() && CursorIn(Handle(), info.rcButton) ? 1 : 0;
}

HWND TacComboBoxWnd::ListWindow() const
{
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    return GetComboBoxInfo(Handle(), &info) ? info.hwndList : nullptr;
}

void TacComboBoxWnd::WrapList()
{
    // A live wrapper is kept. A detached one is dropped, and a new wrapper is tried.
    if (list_ && !list_->Detached())
        return;
    list_.reset();
    HWND list = ListWindow();
    // A list another owner already skins keeps its wrapper.
    if (list == nullptr || TacMainWnd::FromWindow(list) != nullptr)
        return;
    // The list has no skin data of its own; it only takes the combo box's section name.
    auto wrapper = std::make_unique<TacComboListWnd>(list, SkinData().SkinSection().c_str());
    // The dialog flag is copied before attaching, so the list is attached the same way as its
    // combo box.
    wrapper->InDialog = InDialog;
    wrapper->AttachWithBars(false);
    // Ownership is taken only when the attach held; otherwise the unique_ptr frees the wrapper
    // when it leaves scope.
    if (!wrapper->Detached())
        list_.reset(wrapper.release());
}

void TacComboBoxWnd::RestoreStandardLook()
{
    // The list wrapper goes first, so the list loses the skin together with its combo box.
    list_.reset();
    TacEditWnd::RestoreStandardLook();
}

void TacComboBoxWnd::Paint(HDC dc)
{
    WrapList();
    RefreshGeometry();
    RECT client{};
    GetClientRect(Handle(), &client);
    TsSkinManager* manager = SkinManager();
    const TSkinTables* tables = SkinData().Tables();
    // With a zero-size client or no manager or tables, the system paints straight to the screen's
    // DC.
    if (client.right <= 0 || client.bottom <= 0 || manager == nullptr || tables == nullptr) {
        CallPrevWndProc(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
        return;
    }
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    // If this call fails, info stays zeroed. CopyAround then copies the whole face, because the
    // only non-empty strip is {0,0,w,h}, and the empty button rectangle draws nothing.
    GetComboBoxInfo(Handle(), &info);
    TBitmap& cache = PrepareCache();
    if (cache.Width() != client.right || cache.Height() != client.bottom)
        cache.SetSize(client.right, client.bottom);
    // What only the system knows first: the selected text and its colours.
    if (HDC cacheDC = BitmapDC(cache)) {
        // GdiFlush makes sure the system's GDI drawing is in the bitmap before the skin writes its
        // pixels.
        CallPrevWndProc(WM_PAINT, reinterpret_cast<WPARAM>(cacheDC), 0);
        GdiFlush();
    }
    // Then the skin's field around the item and the button over it.
    const BgCache bg = ParentBackground();
    TBitmap face(client.right, client.bottom, cache.PixelFormat());
    // The field takes state 1 while HotLook() holds and state 0 otherwise.
    PaintControlSection(SkinData(), bg, true, face, TRect{0, 0, client.right, client.bottom}, HotLook() ? 1 : 0);
    // The field is copied everywhere except rcItem, so the text and selection colours the system
    // painted stay visible.
    CopyAround(cache, face, info.rcItem);
    const bool enabled = IsWindowEnabled(Handle()) != FALSE;
    // The state is stored so that SkinWndProc can tell after a message whether the button's look
    // changed.
    buttonState_ = ButtonState();
    PaintArrowButton(cache, *tables, "COMBOBTN", bg, info.rcButton, buttonState_, enabled, TArrowDirection::Down);
    // A disabled control is blended over the whole picture, field and button alike.
    if (!enabled)
        PaintDisabled(cache, dkBlended, DisabledBackground{bg.Bitmap, bg.X, bg.Y, bg.SolidColor}, 0, 0,
                      SkinData().GetBackgroundColor(false, Handle()));
    SkinData().CacheDirty = false;
    CopyCacheTo(dc);
}

void TacComboBoxWnd::RepaintNow()
{
    // RDW_UPDATENOW paints at once rather than waiting for the next WM_PAINT; hidden windows are
    // left alone.
    if (IsWindowVisible(Handle()))
        RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

LRESULT TacComboBoxWnd::SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // When the skin is off or the control has no section, the edit wrapper's handling applies
    // unchanged.
    if (!SkinActive() || SkinData().SectionIndex < 0)
        return TacEditWnd::SkinWndProc(msg, wParam, lParam);
    if (LRESULT result = 0; AnswerPaintMessage(msg, wParam, false, result, [this](HDC dc) { Paint(dc); }))
        return result;
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_CAPTURECHANGED:
    case WM_MOUSEMOVE:
    case WM_MOUSELEAVE:
    case CB_SHOWDROPDOWN:
    case WM_ENABLE: {
        // The stored state is compared with a fresh ButtonState() after the base handling.
        // Example: a move from the field onto the button turns 0 into 1 and redraws; moves within
        // the field stay at 0 and draw nothing.
        const int before = buttonState_;
        const LRESULT result = TacEditWnd::SkinWndProc(msg, wParam, lParam);
        // The button's look follows the mouse; nothing is drawn again when
        // it stays as it was.
        if (IsWindow(Handle()) && !Detached() && (msg == WM_ENABLE || ButtonState() != before))
            RepaintNow();
        return result;
    }
    default:
        break;
    }
    return TacEditWnd::SkinWndProc(msg, wParam, lParam);
}

// The list wrapper has no skin data; its look comes from the section alone.
TacComboListWnd::TacComboListWnd(HWND window, const char* section) : TacEditWnd(window, nullptr, section) {}

// ---- up-down controls ----

TacSpinWnd::TacSpinWnd(HWND window, TsCommonData* skinData, const char* section)
    : TacMainWnd(window, skinData, section)
{
}

bool TacSpinWnd::Horizontal() const
{
    return (GetWindowLongPtrW(Handle(), GWL_STYLE) & UDS_HORZ) != 0;
}

// The split point is rounded down, so the odd pixel goes to the second half. Example: a client
// height of 21 gives rows 0 to 10 to the first half and rows 10 to 21 to the second.
RECT TacSpinWnd::HalfRect(int half) const
{
    RECT r{};
    GetClientRect(Handle(), &r);
    if (Horizontal()) {
        const int mid = r.right / 2;
        return half == 0 ? RECT{0, 0, mid, r.bottom} : RECT{mid, 0, r.right, r.bottom};
    }
    const int mid = r.bottom / 2;
    return half == 0 ? RECT{0, 0, r.right, mid} : RECT{0, mid, r.right, r.bottom};
}

int TacSpinWnd::HalfAt(POINT clientPoint) const
{
    // The first half that contains the point wins; a point outside both gives -1.
    for (int half = 0; half < 2; ++half) {
        const RECT r = HalfRect(half);
        if (PtInRect(&r, clientPoint))
            return half;
    }
    return -1;
}

int TacSpinWnd::HalfState(int half) const
{
    // A disabled control shows both halves in the normal state.
    if (!IsWindowEnabled(Handle()))
        return 0;
    // A half counts as pressed only while this window holds the mouse capture.
    if (pressed_ == half && GetCapture() == Handle())
        return 2;
    return hot_ == half && IsHotWindow() ? 1 : 0;
}

void TacSpinWnd::Paint(HDC dc)
{
    const TSkinTables* tables = SkinData().Tables();
    // If MeasureWindow fails or there are no tables, nothing is drawn, not even the system's look.
    if (!MeasureWindow() || tables == nullptr)
        return;
    TBitmap& cache = PrepareCache();
    const BgCache bg = ParentBackground();
    const bool enabled = IsWindowEnabled(Handle()) != FALSE;
    const bool horizontal = Horizontal();
    for (int half = 0; half < 2; ++half) {
        const TArrowDirection direction = horizontal ? (half == 0 ? TArrowDirection::Left : TArrowDirection::Right)
                                                     : (half == 0 ? TArrowDirection::Up : TArrowDirection::Down);
        const RECT r = HalfRect(half);
        // Each half uses the control's own skin section, while the combo box uses "COMBOBTN".
        PaintArrowButton(cache, *tables, SkinData().SkinSection(), bg, r, HalfState(half), enabled,
                         direction);
    }
    if (!enabled)
        PaintDisabled(cache, dkBlended, DisabledBackground{bg.Bitmap, bg.X, bg.Y, bg.SolidColor}, 0, 0,
                      SkinData().GetBackgroundColor(false, Handle()));
    SkinData().CacheDirty = false;
    CopyCacheTo(dc);
}

LRESULT TacSpinWnd::SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (!SkinActive() || SkinData().SectionIndex < 0)
        return TacMainWnd::SkinWndProc(msg, wParam, lParam);
    if (LRESULT result = 0; AnswerPaintMessage(msg, wParam, true, result, [this](HDC dc) { Paint(dc); }))
        return result;
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
    case WM_MOUSEMOVE:
    case WM_MOUSELEAVE:
    case WM_ENABLE: {
        // The point is read from lParam for every message listed, but only the down and move
        // messages use it.
        const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        // Both states are taken before anything changes, so that after the base handling only a
        // real change leads to a redraw.
        const int before[2] = {HalfState(0), HalfState(1)};
        if (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK)
            pressed_ = HalfAt(p);
        if (msg == WM_MOUSEMOVE)
            hot_ = HalfAt(p);
        if (msg == WM_MOUSELEAVE)
            hot_ = -1;
        const LRESULT result = TacMainWnd::SkinWndProc(msg, wParam, lParam);
        if (!IsWindow(Handle()) || Detached())
            return result;
        if (msg == WM_LBUTTONUP || msg == WM_CAPTURECHANGED)
            pressed_ = -1;
        if (msg == WM_ENABLE || HalfState(0) != before[0] || HalfState(1) != before[1])
            RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        return result;
    }
    default:
        break;
    }
    return TacMainWnd::SkinWndProc(msg, wParam, lParam);
}

}  // namespace taramel
