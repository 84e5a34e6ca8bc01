#include "windows/ScrollWnd_win.h"

#include <windowsx.h>

#include <utility>

#include "engine/ControlPaint_win.h"
#include "engine/SkinCommand_win.h"
#include "engine/SkinManager_win.h"
#include "engine/WindowWrapper_win.h"
#include "framework/Handles.h"
#include "paint/ScrollBarPaint.h"
#include "render/Bitmap.h"

namespace taramel {

namespace {

constexpr DWORD kScrollStyles = WS_HSCROLL | WS_VSCROLL;

// The tag whose address numbers the wrapper's timers.
constexpr char kTimerTag[stTimerCount] = {};

int Thickness(const TacScrollBar& b)
{
    if (b.ThicknessOverride >= 0)
        return b.ThicknessOverride;
    return GetSystemMetrics(b.Orientation == soVertical ? SM_CXVSCROLL : SM_CYHSCROLL);
}

bool SameState(const ScrollInfo& a, const ScrollInfo& b)
{
    return a.Min == b.Min && a.Max == b.Max && a.Page == b.Page && a.Pos == b.Pos;
}

LONG ObjectIdOf(TScrollOrientation o) { return o == soVertical ? OBJID_VSCROLL : OBJID_HSCROLL; }

RECT ToRect(const TRect& r) { return RECT{r.Left, r.Top, r.Right, r.Bottom}; }

}  // namespace

TacScrollWnd::TacScrollWnd(HWND window, TsCommonData* skinData, const char* section)
    : TacMainWnd(window, skinData, section)
{
}

TacScrollWnd::~TacScrollWnd()
{
    // Freed while it still holds a live window: the window gets the
    // system's bars back with the room they need, not only a repaint.
    if (!Detached() && IsWindow(Handle()))
        DetachWithBars();
    else
        EndTracking();
}

UINT_PTR TacScrollWnd::TimerId(TScrollTimer timer)
{
    return reinterpret_cast<UINT_PTR>(&kTimerTag[timer]);
}

void TacScrollWnd::AttachWithBars(bool repaint)
{
    HWND w = Handle();
    const LONG_PTR style = GetWindowLongPtrW(w, GWL_STYLE);
    leftScrollBar_ = (GetWindowLongPtrW(w, GWL_EXSTYLE) & WS_EX_LEFTSCROLLBAR) != 0;
    bars_[soHorizontal].Wanted = (style & WS_HSCROLL) != 0;
    bars_[soVertical].Wanted = (style & WS_VSCROLL) != 0;
    styleGuard_ = false;
    ReadInfos();
    Attach();
    if (repaint)
        SetWindowPos(w, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void TacScrollWnd::DetachWithBars()
{
    EndTracking();
    const bool wasAttached = !Detached();
    Detach(true);
    // The new frame alone leaves the skinned pixels in the bars' room until
    // something repaints it: the system draws its bars there now.
    if (wasAttached && IsWindow(Handle()) && IsWindowVisible(Handle()))
        RedrawWindow(Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
}

void TacScrollWnd::EndTracking()
{
    ThreadScrollTracker().Forget(*this);
    for (int t = 0; t < stTimerCount; ++t)
        StopTimer(static_cast<TScrollTimer>(t));
    if (captured_) {
        captured_ = false;
        if (GetCapture() == Handle())
            ReleaseCapture();
    }
}

void TacScrollWnd::ReadInfos()
{
    for (TacScrollBar& b : bars_) {
        SCROLLINFO si{sizeof(si), SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS, 0, 0, 0, 0, 0};
        if (GetScrollInfo(Handle(), b.Orientation == soVertical ? SB_VERT : SB_HORZ, &si))
            b.Info = {si.nMin, si.nMax, static_cast<int>(si.nPage), si.nPos, si.nTrackPos};
        else
            b.Info = {};
    }
}

TRect TacScrollWnd::WindowRectHere() const
{
    RECT r{};
    GetWindowRect(Handle(), &r);
    return {0, 0, r.right - r.left, r.bottom - r.top};
}

TPoint TacScrollWnd::ScreenToWindowPoint(LPARAM lParam) const
{
    RECT r{};
    GetWindowRect(Handle(), &r);
    return {GET_X_LPARAM(lParam) - r.left, GET_Y_LPARAM(lParam) - r.top};
}

ScrollBarRects TacScrollWnd::Rects()
{
    ScrollFrame f;
    f.Window = WindowRectHere();
    f.Edges = edges_;
    f.HorzThickness = Thickness(bars_[soHorizontal]);
    f.VertThickness = Thickness(bars_[soVertical]);
    f.HorzShown = bars_[soHorizontal].Shown;
    f.VertShown = bars_[soVertical].Shown;
    f.LeftScrollBar = leftScrollBar_;
    return LayoutScrollBars(f);
}

ScrollBarLayout TacScrollWnd::BarLayout(TScrollOrientation o)
{
    const ScrollBarRects r = Rects();
    TacScrollBar& b = bars_[o];
    int arrow = b.ArrowLengthOverride;
    if (arrow < 0) {
        static const int systemArrow = GetSystemMetrics(SM_CXHSCROLL);
        const ScrollArrowFrames frames =
            SkinManager() != nullptr ? ScrollArrowFramesOf(SkinManager()->Tables()) : ScrollArrowFrames{};
        arrow = ScrollArrowLength(o, systemArrow, frames.Left, frames.Top);
    }
    return LayoutScrollBar(o == soVertical ? r.Vert : r.Horz, o, arrow, BarInfo(o), b.MinThumbLength);
}

ScrollInfo TacScrollWnd::BarInfo(TScrollOrientation o)
{
    ReadInfos();
    return bars_[o].Info;
}

bool TacScrollWnd::BarEnabled(TScrollOrientation o)
{
    SCROLLBARINFO info{};
    info.cbSize = sizeof(info);
    if (!GetScrollBarInfo(Handle(), ObjectIdOf(o), &info))
        return false;
    if (info.rgstate[0] & STATE_SYSTEM_UNAVAILABLE)
        return false;
    return !((info.rgstate[1] & STATE_SYSTEM_UNAVAILABLE) && (info.rgstate[5] & STATE_SYSTEM_UNAVAILABLE));
}

bool TacScrollWnd::ArrowDisabled(TScrollOrientation o, TScrollPart arrow)
{
    SCROLLBARINFO info{};
    info.cbSize = sizeof(info);
    if (!GetScrollBarInfo(Handle(), ObjectIdOf(o), &info))
        return true;
    const DWORD state = info.rgstate[0] | info.rgstate[arrow == spFirstArrow ? 1 : 5];
    return (state & STATE_SYSTEM_UNAVAILABLE) != 0;
}

void TacScrollWnd::Notify(TScrollOrientation o, TScrollCode code, int position)
{
    HWND w = Handle();
    if (Detached() || !IsWindow(w))
        return;
    const UINT message = o == soVertical ? WM_VSCROLL : WM_HSCROLL;
    const LPARAM packed = MAKELPARAM(code, message);
    // A skinned control may take positions beyond 16 bits through lParam.
    const bool whole = SendMessageW(w, SM_ALPHACMD, MakeSkinWParam(CMD_BEGIN_SCROLL), packed) == 1;
    if (!whole && code == scThumbTrack) {
        // The window reads the tracked position back as the system's bar
        // would let it.
        SCROLLINFO si{sizeof(si), SIF_POS, 0, 0, 0, position, 0};
        SetScrollInfo(w, o == soVertical ? SB_VERT : SB_HORZ, &si, FALSE);
    }
    const ScrollMessageParams m = PackScrollMessage(code, position, whole);
    ++noRepaint_;
    SendMessageW(w, message, static_cast<WPARAM>(m.WParam), static_cast<LPARAM>(m.LParam));
    --noRepaint_;
    if (Detached() || !IsWindow(w))
        return;
    SendMessageW(w, SM_ALPHACMD, MakeSkinWParam(CMD_END_SCROLL), packed);
    if (Detached())
        return;
    // A window that sets its scroll state with a redraw (as windows do on
    // these notifications, even to the same value) has the system draw its
    // own bar over ours.
    RepaintBar(o);
    if (framePending_) {
        framePending_ = false;
        PaintBars();
    }
}

void TacScrollWnd::RepaintBar(TScrollOrientation o)
{
    if (batch_ > 0) {
        // Painted once when the mouse event or tick is handled.
        repaint_[o] = true;
        return;
    }
    if (Detached() || !IsWindowVisible(Handle()) || !bars_[o].Shown)
        return;
    TWindowDC dc(Handle(), true);
    if (dc.Get() != nullptr)
        PaintBar(dc.Get(), o);
}

void TacScrollWnd::StartTimer(TScrollTimer timer, int milliseconds)
{
    timers_[timer] = SetTimer(Handle(), TimerId(timer), static_cast<UINT>(milliseconds), nullptr) != 0;
}

void TacScrollWnd::StopTimer(TScrollTimer timer)
{
    if (timers_[timer])
        KillTimer(Handle(), TimerId(timer));
    timers_[timer] = false;
}

void TacScrollWnd::Capture(bool take)
{
    captured_ = take;
    if (take)
        SetCapture(Handle());
    else if (GetCapture() == Handle())
        ReleaseCapture();
}

TPoint TacScrollWnd::CursorPos()
{
    POINT p{};
    GetCursorPos(&p);
    RECT r{};
    GetWindowRect(Handle(), &r);
    return {p.x - r.left, p.y - r.top};
}

void TacScrollWnd::PaintBar(HDC dc, TScrollOrientation o)
{
    TsSkinManager* manager = SkinManager();
    if (manager == nullptr)
        return;
    ScrollTracker& tracker = ThreadScrollTracker();
    const ScrollBarLayout layout = tracker.ShownLayout(*this, BarLayout(o));
    ScrollBarLook look = tracker.LookOf(*this, o);
    look.Enabled = IsWindowEnabled(Handle()) && BarEnabled(o);
    RefreshGeometry();
    const BgCache behind = ParentBackground();
    TBitmap bitmap(0, 0, TPixelFormat::pf24bit);
    const BgCache at = behind.HasBitmap ? Offset(behind, layout.Bar.Left, layout.Bar.Top) : behind;
    if (PaintScrollBar(manager->Tables(), layout, look, at, bitmap))
        CopyBitmapToDC(bitmap, dc, ToRect(layout.Bar), 0, 0);
}

bool TacScrollWnd::GripInCorner()
{
    // Only a control whose bottom-right corner meets the bottom-right corner
    // of its top-level parent's client area stands where a size grip
    // belongs (the control's own border does not move it away from there).
    HWND parent = GetParent(Handle());
    if (parent == nullptr || (GetWindowLongPtrW(parent, GWL_STYLE) & WS_CHILD) != 0)
        return false;
    RECT window{}, client{};
    GetWindowRect(Handle(), &window);
    GetClientRect(parent, &client);
    POINT corner{window.right, window.bottom};
    ScreenToClient(parent, &corner);
    return corner.x == client.right && corner.y == client.bottom;
}

void TacScrollWnd::PaintCorner(HDC dc)
{
    TsSkinManager* manager = SkinManager();
    const ScrollBarRects r = Rects();
    if (manager == nullptr || r.Corner.Empty() || !SkinPaintsScrollBar(manager->Tables(), soVertical))
        return;
    RefreshGeometry();
    const BgCache behind = ParentBackground();
    TBitmap bitmap(r.Corner.Width(), r.Corner.Height(), TPixelFormat::pf24bit);
    PaintScrollCorner(manager->Tables(), behind.HasBitmap ? Offset(behind, r.Corner.Left, r.Corner.Top) : behind,
                      GripInCorner(), bitmap);
    CopyBitmapToDC(bitmap, dc, ToRect(r.Corner), 0, 0);
}

void TacScrollWnd::PaintBars(HDC dc)
{
    if (Detached() || !IsWindowVisible(Handle()))
        return;
    if (dc == nullptr) {
        TWindowDC own(Handle(), true);
        if (own.Get() != nullptr)
            PaintBars(own.Get());
        return;
    }
    if (SkinData().CacheDirty)
        SendMessageW(Handle(), SM_ALPHACMD, MakeSkinWParam(CMD_PREPARE_FADE), 0);
    for (const TacScrollBar& b : bars_)
        if (b.Shown)
            PaintBar(dc, b.Orientation);
    PaintCorner(dc);
}

LRESULT TacScrollWnd::OnNcCalcSize(WPARAM wParam, LPARAM lParam)
{
    HWND w = Handle();
    RECT* proposed = wParam != 0 ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0]
                                 : reinterpret_cast<RECT*>(lParam);
    const RECT window = *proposed;
    const LONG_PTR style = GetWindowLongPtrW(w, GWL_STYLE);
    // The system computes the client area as if there were no bars; the
    // room for them is taken below, where it is painted.
    const LRESULT result = CallWithoutBarStyles(WM_NCCALCSIZE, wParam, lParam);
    skinnedFrame_ = true;
    RECT& client = *proposed;
    edges_ = {client.left - window.left, client.top - window.top, window.right - client.right,
              window.bottom - client.bottom};
    leftScrollBar_ = (GetWindowLongPtrW(w, GWL_EXSTYLE) & WS_EX_LEFTSCROLLBAR) != 0;
    // The same room as the system's frame gives its bars, to the pixel: a
    // horizontal bar needs more height than its own, a vertical bar no more
    // width than its own (else detaching would move the client area).
    TacScrollBar& h = bars_[soHorizontal];
    h.Wanted = (style & WS_HSCROLL) != 0;
    h.Shown = h.Wanted && client.bottom - client.top > Thickness(h);
    if (h.Shown)
        client.bottom -= Thickness(h);
    TacScrollBar& v = bars_[soVertical];
    v.Wanted = (style & WS_VSCROLL) != 0;
    v.Shown = v.Wanted && client.right - client.left >= Thickness(v);
    if (v.Shown) {
        if (leftScrollBar_)
            client.left += Thickness(v);
        else
            client.right -= Thickness(v);
    }
    return result;
}

LRESULT TacScrollWnd::OnNcHitTest(WPARAM wParam, LPARAM lParam)
{
    const TPoint p = ScreenToWindowPoint(lParam);
    const ScrollBarRects r = Rects();
    auto inside = [&](const TRect& b) { return p.X >= b.Left && p.X < b.Right && p.Y >= b.Top && p.Y < b.Bottom; };
    if (bars_[soHorizontal].Shown && inside(r.Horz))
        return BarEnabled(soHorizontal) ? HTHSCROLL : HTNOWHERE;
    if (bars_[soVertical].Shown && inside(r.Vert))
        return BarEnabled(soVertical) ? HTVSCROLL : HTNOWHERE;
    if (!r.Corner.Empty() && inside(r.Corner) && GripInCorner())
        return HTBOTTOMRIGHT;
    return CallPrevWndProc(WM_NCHITTEST, wParam, lParam);
}

LRESULT TacScrollWnd::CallWithoutBarStyles(UINT msg, WPARAM wParam, LPARAM lParam)
{
    HWND w = Handle();
    const LONG_PTR style = GetWindowLongPtrW(w, GWL_STYLE);
    if ((style & kScrollStyles) == 0)
        return CallPrevWndProc(msg, wParam, lParam);
    styleGuard_ = true;
    SetWindowLongPtrW(w, GWL_STYLE, style & ~static_cast<LONG_PTR>(kScrollStyles));
    const LRESULT result = CallPrevWndProc(msg, wParam, lParam);
    if (IsWindow(w))
        SetWindowLongPtrW(w, GWL_STYLE, GetWindowLongPtrW(w, GWL_STYLE) | (style & kScrollStyles));
    styleGuard_ = false;
    return result;
}

LRESULT TacScrollWnd::OnNcPaint(WPARAM wParam, LPARAM lParam)
{
    // The system's frame without its bars (it would draw them into the room
    // the skinned ones take), then the skinned bars.
    const LRESULT result = CallWithoutBarStyles(WM_NCPAINT, wParam, lParam);
    if (noRepaint_ > 0) {
        // Inside a notification of ours: painted once it is over.
        framePending_ = true;
        return result;
    }
    RefreshGeometry();
    if (IsWindowVisible(Handle()) && !UpdatingNow())
        PaintBars();
    return result;
}

template <typename F>
void TacScrollWnd::Batched(F&& handle)
{
    ++batch_;
    handle();
    if (--batch_ > 0)
        return;
    for (TacScrollBar& b : bars_)
        if (std::exchange(repaint_[b.Orientation], false) && !Detached() && IsWindow(Handle()))
            RepaintBar(b.Orientation);
}

LRESULT TacScrollWnd::OnTimer(WPARAM wParam, LPARAM lParam)
{
    for (int t = 0; t < stTimerCount; ++t)
        if (wParam == TimerId(static_cast<TScrollTimer>(t))) {
            const auto timer = static_cast<TScrollTimer>(t);
            Batched([&] {
                if (!ThreadScrollTracker().Timer(*this, timer))
                    StopTimer(timer);
            });
            return 0;
        }
    return PassOn(WM_TIMER, wParam, lParam);
}

LRESULT TacScrollWnd::PassOn(UINT msg, WPARAM wParam, LPARAM lParam)
{
    HWND w = Handle();
    const std::array<ScrollInfo, 2> before{bars_[0].Info, bars_[1].Info};
    const LRESULT result = TacMainWnd::SkinWndProc(msg, wParam, lParam);
    if (noRepaint_ > 0 || Detached() || !IsWindow(w) || !IsWindowVisible(w))
        return result;
    ReadInfos();
    // Scrolling the window's own way (keys, the wheel, a program sending
    // itself scroll messages) ends in a redrawing set of the scroll state,
    // whether or not the state moved.
    const bool scrolled = msg == WM_VSCROLL || msg == WM_HSCROLL || msg == WM_MOUSEWHEEL || msg == WM_MOUSEHWHEEL;
    if (scrolled || !SameState(before[0], bars_[0].Info) || !SameState(before[1], bars_[1].Info))
        PaintBars();
    return result;
}

LRESULT TacScrollWnd::SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_DESTROY:
    case WM_NCDESTROY:
        // No tracking state, timer or capture may outlive the window.
        EndTracking();
        return TacMainWnd::SkinWndProc(msg, wParam, lParam);
    case WM_STYLECHANGING:
    case WM_STYLECHANGED:
        if (styleGuard_)
            return 0;
        break;
    case SM_ALPHACMD:
        return OnSkinCommand(wParam, lParam);
    default:
        break;
    }
    if (!SkinActive()) {
        if (msg == WM_NCCALCSIZE) {
            // The system's frame with its own bars.
            skinnedFrame_ = false;
            bars_[soHorizontal].Shown = bars_[soVertical].Shown = false;
        }
        return TacMainWnd::SkinWndProc(msg, wParam, lParam);
    }
    switch (msg) {
    case WM_NCCALCSIZE:
        return OnNcCalcSize(wParam, lParam);
    case WM_NCHITTEST:
        return OnNcHitTest(wParam, lParam);
    case WM_NCPAINT:
        return OnNcPaint(wParam, lParam);
    case WM_NCMOUSEMOVE:
        return OnNcMouseMove(wParam, lParam);
    case WM_NCMOUSELEAVE:
    case WM_NCACTIVATE:
        // The system hot-tracks its own bars and draws them with the frame:
        // it must not see them here.
        return CallWithoutBarStyles(msg, wParam, lParam);
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        return OnNcButtonDown(msg, wParam, lParam);
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
        return OnBar(wParam) ? 0 : PassOn(msg, wParam, lParam);
    case WM_SYSCOMMAND:
        // The system's own tracking of either bar would draw the system's
        // bar over the skinned one: it never starts.
        return (wParam & 0xFFF0) == SC_VSCROLL || (wParam & 0xFFF0) == SC_HSCROLL ? 0 : PassOn(msg, wParam, lParam);
    case WM_TIMER:
        return OnTimer(wParam, lParam);
    case WM_MOUSEMOVE:
        return OnMouseMove(wParam, lParam);
    case WM_LBUTTONUP:
        return OnButtonUp(wParam, lParam);
    case WM_CAPTURECHANGED:
        return OnCaptureChanged(wParam, lParam);
    default:
        return PassOn(msg, wParam, lParam);
    }
}

bool TacScrollWnd::OnBar(WPARAM hitTest)
{
    return hitTest == HTHSCROLL || hitTest == HTVSCROLL;
}

LRESULT TacScrollWnd::OnNcMouseMove(WPARAM wParam, LPARAM lParam)
{
    if (!OnBar(wParam))
        return PassOn(WM_NCMOUSEMOVE, wParam, lParam);
    const TScrollOrientation o = wParam == HTVSCROLL ? soVertical : soHorizontal;
    Batched([&] { ThreadScrollTracker().NonClientMouseMove(*this, o, ScreenToWindowPoint(lParam)); });
    return CallWithoutBarStyles(WM_NCMOUSEMOVE, wParam, lParam);
}

LRESULT TacScrollWnd::OnNcButtonDown(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The system's own tracking loop would draw its bars: it never starts.
    if (OnBar(wParam)) {
        const TScrollOrientation o = wParam == HTVSCROLL ? soVertical : soHorizontal;
        Batched([&] { ThreadScrollTracker().Press(*this, o, ScreenToWindowPoint(lParam)); });
        return 0;
    }
    // The grip in the corner sizes the form it stands for, not this
    // control.
    if (wParam == HTBOTTOMRIGHT && GripInCorner()) {
        HWND parent = GetParent(Handle());
        if ((GetWindowLongPtrW(parent, GWL_STYLE) & WS_THICKFRAME) != 0)
            SendMessageW(parent, WM_SYSCOMMAND, SC_SIZE | WMSZ_BOTTOMRIGHT, lParam);
        return 0;
    }
    return PassOn(msg, wParam, lParam);
}

LRESULT TacScrollWnd::OnMouseMove(WPARAM wParam, LPARAM lParam)
{
    ScrollTracker& tracker = ThreadScrollTracker();
    if (!tracker.Pressing(*this))
        return PassOn(WM_MOUSEMOVE, wParam, lParam);
    POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ClientToScreen(Handle(), &p);
    Batched([&] { tracker.MouseMove(*this, ScreenToWindowPoint(MAKELPARAM(p.x, p.y))); });
    return 0;
}

LRESULT TacScrollWnd::OnButtonUp(WPARAM wParam, LPARAM lParam)
{
    // The window never saw the press on its bar, so the release is ours
    // (the system's bars keep it from the window too).
    ScrollTracker& tracker = ThreadScrollTracker();
    if (!tracker.Pressing(*this))
        return PassOn(WM_LBUTTONUP, wParam, lParam);
    Batched([&] { tracker.Release(*this); });
    return 0;
}

LRESULT TacScrollWnd::OnCaptureChanged(WPARAM wParam, LPARAM lParam)
{
    // Another window took the mouse mid-press: the press ends as a release.
    ScrollTracker& tracker = ThreadScrollTracker();
    if (tracker.Pressing(*this) && reinterpret_cast<HWND>(lParam) != Handle()) {
        captured_ = false;
        Batched([&] { tracker.Release(*this); });
    }
    return PassOn(WM_CAPTURECHANGED, wParam, lParam);
}

LRESULT TacScrollWnd::OnSkinCommand(WPARAM wParam, LPARAM lParam)
{
    const int command = SkinCommandOf(wParam);
    if (command == CMD_REMOVE_SKIN)
        EndTracking();
    const LRESULT result = TacMainWnd::SkinWndProc(SM_ALPHACMD, wParam, lParam);
    if (Detached() || !IsWindow(Handle()))
        return result;
    // The room of the bars follows the skin: the system's own frame without
    // one, the skinned one with one.
    if ((command == CMD_REMOVE_SKIN || command == CMD_NEW_SKIN) && skinnedFrame_ != SkinActive())
        SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                     SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    else if (command == CMD_REPAINT && SkinActive())
        PaintBars();
    return result;
}

void InstallScrollWrapperMaker()
{
    ScrollWrapperMaker() = [](HWND window, TsCommonData& skinData) -> TacWrapperPtr {
        if (!IsWindow(window))
            return nullptr;
        auto wrapper = std::make_unique<TacScrollWnd>(window, &skinData);
        wrapper->AttachWithBars(true);
        return TacWrapperPtr(wrapper.release());
    };
}

}  // namespace taramel
