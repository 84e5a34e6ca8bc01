/*
 * Implements windowed controls: each TWinControl makes its Win32 window on demand through Handle
 * and CreateHandle, and registers one window class per ClassName whose procedure is
 * InitialWndProc. InitialWndProc binds window and object through GWLP_USERDATA and hands messages
 * to WindowProc, where WndProc routes painting, sizing, mouse input, reflected notifications and
 * colours. Windowless children are painted, hit-tested and fed mouse input by their windowed
 * parent. Changes to bounds, text, font, colour, enabled and visible state are pushed to the
 * window when one exists and kept on the object otherwise. AlignControls lays out the aligned
 * children, and tabOrder_ drives keyboard order, window z-order and focus navigation.
 */
#include "framework/WinControl.h"

#include "framework/Application.h"
#include "framework/Menus.h"
#include "base/Exception.h"
#include "base/ScopedFlag.h"
#include "framework/Unicode.h"
#include "framework/SystemAdvice.h"

#include <windowsx.h>

#include <algorithm>
#include <map>

namespace taramel {

namespace {

// The control whose window is being created on this thread: its window
// procedure meets the window on the first message, before CreateWindowExW returns.
thread_local TWinControl* creatingControl = nullptr;

// The system procedure behind each registered class (DefWindowProcW for ours).
// Never freed: windows still meet their procedures while the application
// object destroys the forms at the program's end, after every static.
std::map<std::wstring, WNDPROC>& RegisteredClasses()
{
    static auto* classes = new std::map<std::wstring, WNDPROC>;
    return *classes;
}

}  // namespace

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl()
{
    // The loop ends only because destroying a child takes it out of controls_. The window is
    // destroyed after the children are gone.
    Destroying();
    DestroyComponents();
    // Children that others own go with their parent as well.
    while (!controls_.empty())
        delete controls_.back();
    DestroyHandle();
}

TWinControl* TWinControl::FromHandle(HWND window)
{
    // Only windows of the classes we registered carry our pointer; the class's
    // procedure stays ours even when someone subclasses the window.
    if (!window || GetClassLongPtrW(window, GCLP_WNDPROC) != reinterpret_cast<ULONG_PTR>(&InitialWndProc))
        return nullptr;
    return reinterpret_cast<TWinControl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void TWinControl::CreateParams(TCreateParams& params)
{
    // The class name comes from ClassName, so each ClassName gets its own registered window class.
    params.WinClassName = Widen(ClassName());
    params.Caption = Widen(TControl::Caption());
    params.Style = WS_CHILD | WS_CLIPSIBLINGS;
    if (Visible())
        params.Style |= WS_VISIBLE;
    if (!Enabled())
        params.Style |= WS_DISABLED;
    if (tabStop_)
        params.Style |= WS_TABSTOP;
    params.X = Left();
    params.Y = Top();
    params.Width = Width();
    params.Height = Height();
    // Position is relative to the parent, and asking for Parent()->Handle() makes the parent's
    // window if it has none.
    params.WndParent = Parent() ? Parent()->Handle() : nullptr;
}

HWND TWinControl::Handle()
{
    // The window is made on first request; while the control is being destroyed, this throws
    // instead, so code that runs then must test HandleAllocated.
    if (!handle_) {
        if (IsDestroying())
            throw Exception("Control '" + Name() + "' has no window while it is being destroyed");
        CreateHandle();
    }
    return handle_;
}

void TWinControl::CreateHandle()
{
    // The parent's window comes first, and making it makes the windows of
    // all its children, this one included.
    if (Parent() && !Parent()->HandleAllocated()) {
        Parent()->HandleNeeded();
        // Making the parent's window may already have made this one, through the parent's loop
        // over its children.
        if (handle_)
            return;
    }
    TCreateParams params;
    CreateParams(params);
    // A WS_CHILD window cannot be created without a parent window.
    if (!params.WndParent && (params.Style & WS_CHILD))
        throw Exception("Control '" + Name() + "' has no parent window");

    const HINSTANCE instance = GetModuleHandleW(nullptr);
    auto& classes = RegisteredClasses();
    // Each class name is registered once. With a BaseClassName, the system class's information is
    // copied and its procedure is kept as defWndProc_, so messages this code does not handle reach
    // the system control.
    auto known = classes.find(params.WinClassName);
    if (known == classes.end()) {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof(wc);
        WNDPROC systemProc = DefWindowProcW;
        if (!params.BaseClassName.empty()) {
            if (!GetClassInfoExW(nullptr, params.BaseClassName.c_str(), &wc))
                throw Exception("Window class " + Narrow(params.BaseClassName) + " is not available");
            systemProc = wc.lpfnWndProc;
        } else {
            wc.style = params.ClassStyle;
            wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
            // The program's icon in title bars and on the task bar; a program
            // without one gets the system's. A control shows no icon, and a
            // class with one costs its registration a scaled copy for the
            // small size: only the forms' classes carry it.
            if (params.ClassIcon)
                wc.hIcon = LoadIconW(instance, L"MAINICON");
        }
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = &InitialWndProc;
        wc.hInstance = instance;
        wc.lpszClassName = params.WinClassName.c_str();
        // No class brush, so the system never erases with a class colour; WMEraseBkgnd and Paint
        // cover the background.
        wc.hbrBackground = nullptr;
        if (!RegisterClassExW(&wc))
            throw Exception("Cannot register window class " + Narrow(params.WinClassName));
        known = classes.emplace(params.WinClassName, systemProc).first;
    }
    defWndProc_ = known->second;

    // InitialWndProc takes the control from here on the window's first message and clears it; the
    // reset after the call covers a creation that sent no message.
    creatingControl = this;
    HWND window = CreateWindowExW(params.ExStyle, params.WinClassName.c_str(), params.Caption.c_str(), params.Style,
                                  params.X, params.Y, params.Width, params.Height, params.WndParent, nullptr,
                                  instance, nullptr);
    creatingControl = nullptr;
    if (!window) {
        // InitialWndProc may already have stored the window in handle_ before creation failed;
        // clearing it keeps the object without a window.
        handle_ = nullptr;
        throw Exception("Cannot create the window of " + ClassName(), kOutOfResourcesAdvice);
    }
    NoteHandleCreated(THandleKind::Window);
    handle_ = window;
    // The font is sent before CreateWnd and before the children get their windows.
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(Font().Handle()), FALSE);
    CreateWnd();
    // Children made before the window get theirs now, in keyboard order.
    for (TControl* control : controls_)
        if (auto* windowed = dynamic_cast<TWinControl*>(control))
            windowed->HandleNeeded();
    ArrangeTabOrder();
    AlignControls();
}

void TWinControl::CreateWnd() {}

void TWinControl::ArrangeTabOrder()
{
    // The children in keyboard order are the lowest windows, the first of
    // them on top; windows made in that order already lie so, and moving each
    // again would cost start-up a window position change per child.
    std::vector<HWND> wanted;
    for (TWinControl* control : tabOrder_)
        if (control->handle_)
            wanted.push_back(control->handle_);
    // GW_CHILD gives the top child window, and GW_HWNDLAST from it gives the bottom one.
    HWND below = GetWindow(handle_, GW_CHILD);
    if (below != nullptr)
        below = GetWindow(below, GW_HWNDLAST);
    bool arranged = true;
    // Walks up from the bottom window while matching tabOrder_ from its end: the order A, B, C
    // wants C at the bottom, B above it and A above B.
    for (auto it = wanted.rbegin(); it != wanted.rend() && arranged; ++it) {
        arranged = below == *it;
        below = below != nullptr ? GetWindow(below, GW_HWNDPREV) : nullptr;
    }
    if (arranged)
        return;
    // Sending A, B and C to HWND_BOTTOM in turn leaves C lowest and A highest of the three.
    for (HWND window : wanted)
        SetWindowPos(window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

void TWinControl::DestroyHandle()
{
    // The bookkeeping happens in HandleDestroyed, on WM_NCDESTROY, not here.
    if (handle_)
        DestroyWindow(handle_);
}

void TWinControl::HandleDestroyed()
{
    // Cleared user data means late messages to the dying window find no object and go to the
    // class's system procedure.
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    handle_ = nullptr;
    hotControl_ = nullptr;
    captureControl_ = nullptr;
    // Only children still holding a window are cleared, so no window is counted as freed twice.
    NoteHandleFreed(THandleKind::Window);
    // The child windows went with this one.
    for (TControl* control : controls_)
        if (auto* windowed = dynamic_cast<TWinControl*>(control); windowed && windowed->handle_)
            windowed->HandleDestroyed();
}

LRESULT CALLBACK TWinControl::InitialWndProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // On a window's first message the user data is still empty, and the control being created is
    // bound to the window here.
    auto* control = reinterpret_cast<TWinControl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!control && creatingControl) {
        control = creatingControl;
        creatingControl = nullptr;
        control->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(control));
    }
    // A window of our classes with no object goes to the system procedure stored for its class
    // name.
    if (!control) {
        WCHAR name[256];
        GetClassNameW(window, name, 256);
        auto found = RegisteredClasses().find(name);
        return CallWindowProcW(found != RegisteredClasses().end() ? found->second : DefWindowProcW, window, msg,
                               wParam, lParam);
    }
    TMessage message{msg, wParam, lParam, 0};
    // Exceptions never cross the system's callback; HandleCallbackException deals with them.
    // During destruction only TWinControl::DefaultHandler runs, bypassing overridden handlers.
    try {
        if (control->IsDestroying())
            control->TWinControl::DefaultHandler(message);
        else
            control->WindowProc(message);
    } catch (...) {
        HandleCallbackException();
    }
    // WM_NCDESTROY is the window's last message, and the control forgets the window only if it
    // still holds this one.
    if (msg == WM_NCDESTROY && control->handle_ == window)
        control->HandleDestroyed();
    return message.Result;
}

void TWinControl::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case WM_PAINT: return WMPaint(m);
    // Painting into a DC we are given, for printing and screenshots.
    case WM_PRINTCLIENT: return WMPaint(m);
    case WM_ERASEBKGND: return WMEraseBkgnd(m);
    case WM_SIZE: return WMSize(m);
    case WM_MOVE: return WMMove(m);
    case WM_MOUSEMOVE: return WMMouseMove(m);
    case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN: case WM_RBUTTONUP: return WMMouseButton(m);
    case WM_MOUSELEAVE: return WMMouseLeave(m);
    case WM_COMMAND: return WMCommand(m);
    case WM_NOTIFY: return WMNotify(m);
    case WM_MEASUREITEM:
    case WM_MENUCHAR:
        // Owner-drawn menu items are answered by the menu code first.
        if (!DispatchMenuItemMessage(m.Msg, m.WParam, m.LParam, m.Result))
            DefaultHandler(m);
        return;
    case WM_DRAWITEM:
        if (DispatchMenuItemMessage(m.Msg, m.WParam, m.LParam, m.Result))
            return;
        // A WM_DRAWITEM not for a menu goes back to the drawn child as CN_DRAWITEM.
        return WMReflect(m, reinterpret_cast<const DRAWITEMSTRUCT*>(m.LParam)->hwndItem, CN_DRAWITEM);
    case WM_CTLCOLORBTN: case WM_CTLCOLOREDIT: case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC: return WMCtlColor(m);
    case WM_SETCURSOR: return WMSetCursor(m);
    case CM_PARENTFONTCHANGED: case CM_PARENTCOLORCHANGED:
        TControl::WndProc(m);
        return;
    // A control joined this one: the news goes up to the form, whose skin
    // may wrap the newcomer.
    case CM_CONTROLLISTCHANGE:
        if (Parent() != nullptr)
            m.Result = Parent()->Perform(m.Msg, m.WParam, m.LParam);
        return;
    default: return TControl::WndProc(m);
    }
}

void TWinControl::DefaultHandler(TMessage& m)
{
    // defWndProc_ is DefWindowProcW for our own classes or the system control's procedure; with no
    // window, the result is 0.
    if (handle_)
        m.Result = CallWindowProcW(defWndProc_, handle_, m.Msg, m.WParam, m.LParam);
    else
        m.Result = 0;
}

void TWinControl::Paint(TCanvas& canvas)
{
    // Fills the whole client with Color, which lets WMEraseBkgnd skip erasing.
    canvas.Brush.Color = Color();
    canvas.FillRect(ClientRect());
}

void TWinControl::PaintControls(HDC dc, const RECT& clip)
{
    // Each visible windowless child that meets the clip paints with its own clip and with the
    // origin moved to its top-left corner, so it draws in its own coordinates; TSavedDC undoes
    // both. A child at (10,20) sized 50 by 30 is clipped to 10..60 by 20..50, and its (0,0) lands
    // on the parent's (10,20). The DC travels in WM_PAINT's wParam.
    for (TControl* control : controls_) {
        if (control->IsWindowed() || !control->Visible())
            continue;
        RECT bounds = control->BoundsRect();
        RECT meet;
        if (!IntersectRect(&meet, &bounds, &clip))
            continue;
        TSavedDC saved(dc);
        IntersectClipRect(dc, bounds.left, bounds.top, bounds.right, bounds.bottom);
        OffsetViewportOrgEx(dc, bounds.left, bounds.top, nullptr);
        control->Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
    }
}

void TWinControl::WMPaint(TMessage& m)
{
    const bool hasGraphicChildren =
        std::any_of(controls_.begin(), controls_.end(), [](TControl* c) { return !c->IsWindowed(); });
    // A DC given in wParam has no invalid rectangle, so the whole client is the clip.
    if (m.WParam) {
        // Painting into a DC we were given (a parent or a print request).
        HDC dc = reinterpret_cast<HDC>(m.WParam);
        RECT clip = ClientRect();
        if (WrapsSystemClass())
            DefaultHandler(m);
        else {
            TCanvas canvas(dc);
            canvas.Font = Font();
            Paint(canvas);
        }
        PaintControls(dc, clip);
        return;
    }
    // A system control with no windowless children paints entirely by itself.
    if (WrapsSystemClass() && !hasGraphicChildren)
        return DefaultHandler(m);

    TPaintDC paint(handle_);
    const RECT clip = paint.PaintRect();
    // System controls paint into the DC they are given; the windowless children go on top.
    if (WrapsSystemClass()) {
        // System controls paint into the DC they are given; the windowless
        // children go on top.
        m.Result = CallWindowProcW(defWndProc_, handle_, WM_PAINT, reinterpret_cast<WPARAM>(paint.Get()), 0);
        PaintControls(paint.Get(), clip);
        return;
    }
    const RECT client = ClientRect();
    // Double buffering draws the whole client into a bitmap, clipped to the invalid rectangle, and
    // then copies only that rectangle; an empty client would give an empty bitmap, so it is drawn
    // directly.
    if (DoubleBuffered && client.right > 0 && client.bottom > 0) {
        TMemoryDC memory(paint.Get());
        TBitmapHandle bitmap(CreateCompatibleBitmap(paint.Get(), client.right, client.bottom));
        TSelectObject select(memory.Get(), bitmap.Get());
        IntersectClipRect(memory.Get(), clip.left, clip.top, clip.right, clip.bottom);
        {
            TCanvas canvas(memory.Get());
            canvas.Font = Font();
            Paint(canvas);
        }
        PaintControls(memory.Get(), clip);
        BitBlt(paint.Get(), clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top, memory.Get(),
               clip.left, clip.top, SRCCOPY);
    } else {
        TCanvas canvas(paint.Get());
        canvas.Font = Font();
        Paint(canvas);
        PaintControls(paint.Get(), clip);
    }
}

void TWinControl::WMEraseBkgnd(TMessage& m)
{
    if (WrapsSystemClass())
        return DefaultHandler(m);
    // Our own windows paint their whole background in WM_PAINT.
    m.Result = 1;
}

void TWinControl::UpdateBoundsFromWindow()
{
    // The window rectangle is in screen coordinates; a child window's is mapped into its parent's
    // client coordinates, while a top-level window keeps screen coordinates.
    RECT rect;
    GetWindowRect(handle_, &rect);
    HWND parentWindow = GetParent(handle_);
    if (parentWindow && (GetWindowLongW(handle_, GWL_STYLE) & WS_CHILD))
        MapWindowPoints(HWND_DESKTOP, parentWindow, reinterpret_cast<POINT*>(&rect), 2);
    const bool sizeChanged = rect.right - rect.left != Width() || rect.bottom - rect.top != Height();
    StoreBounds(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    // Only a change of size realigns the children; a move alone does not.
    if (sizeChanged)
        AlignControls();
}

void TWinControl::WMSize(TMessage& m)
{
    DefaultHandler(m);
    // While SetBounds is moving the window (movingWindow_), the bounds are left to the
    // TControl::SetBounds call that follows, but the children are still realigned. A minimized
    // window keeps its last bounds.
    if (!movingWindow_ && !IsIconic(handle_))
        UpdateBoundsFromWindow();
    else if (!IsIconic(handle_))
        AlignControls();
}

void TWinControl::WMMove(TMessage& m)
{
    DefaultHandler(m);
    if (!movingWindow_ && !IsIconic(handle_))
        UpdateBoundsFromWindow();
}

void TWinControl::SetBounds(int left, int top, int width, int height)
{
    // movingWindow_ stays set for the duration of MoveWindow, so the WM_SIZE and WM_MOVE it sends
    // do not copy the bounds back. Negative sizes are clamped for the window only.
    if (handle_) {
        TFlagScope moving(movingWindow_);
        MoveWindow(handle_, left, top, std::max(width, 0), std::max(height, 0), TRUE);
    }
    TControl::SetBounds(left, top, width, height);
}

void TWinControl::BoundsChanged()
{
    // This control's new size may change the space its aligned siblings get, so the parent
    // realigns too.
    AlignControls();
    if (Parent())
        Parent()->AlignControls();
}

void TWinControl::SetParent(TWinControl* parent)
{
    if (parent == Parent())
        return;
    // A control taken off every parent loses its window, since a child window needs a parent.
    if (handle_ && !parent)
        DestroyHandle();
    TControl::SetParent(parent);
    // Moving between parents that both have windows reparents the window and applies the stored
    // bounds in the new parent's coordinates.
    if (handle_ && parent && parent->HandleAllocated() && GetParent(handle_) != parent->handle_) {
        ::SetParent(handle_, parent->handle_);
        MoveWindow(handle_, Left(), Top(), Width(), Height(), TRUE);
    }
}

RECT TWinControl::ClientRect() const
{
    // Without a window, the client is the whole stored size.
    RECT rect{0, 0, Width(), Height()};
    if (handle_)
        GetClientRect(handle_, &rect);
    return rect;
}

std::string TWinControl::Caption() const
{
    if (!handle_)
        return TControl::Caption();
    const int length = GetWindowTextLengthW(handle_);
    // One extra character holds the terminator, and the string is cut to the count actually
    // copied.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(handle_, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(std::max(copied, 0)));
    return Narrow(text);
}

void TWinControl::TextChanged()
{
    // TControl::Caption is used because this class's Caption reads the window, which still holds
    // the old text.
    if (handle_)
        SetWindowTextW(handle_, Widen(TControl::Caption()).c_str());
    Invalidate();
}

void TWinControl::FontChanged()
{
    if (handle_)
        SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(Font().Handle()), TRUE);
    // A copy is walked so that a handler adding or removing children does not disturb the loop.
    for (TControl* control : std::vector<TControl*>(controls_))
        control->Perform(CM_PARENTFONTCHANGED);
    Invalidate();
}

void TWinControl::ColorChanged()
{
    for (TControl* control : std::vector<TControl*>(controls_))
        control->Perform(CM_PARENTCOLORCHANGED);
    Invalidate();
}

void TWinControl::EnabledChanged()
{
    if (handle_)
        EnableWindow(handle_, Enabled());
    Invalidate();
}

void TWinControl::VisibleChanged()
{
    // SW_SHOWNA shows the window without activating it. AlignControls skips hidden controls, so
    // the parent realigns to give the space back or take it.
    if (handle_)
        ShowWindow(handle_, Visible() ? SW_SHOWNA : SW_HIDE);
    if (Parent())
        Parent()->AlignControls();
}

void TWinControl::Invalidate()
{
    // FALSE asks for no erase, since WM_PAINT covers the background.
    if (handle_)
        ::InvalidateRect(handle_, nullptr, FALSE);
}

void TWinControl::Repaint()
{
    // Repaints at once, children included, instead of waiting for WM_PAINT.
    if (handle_)
        RedrawWindow(handle_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void TWinControl::InvalidateRect(const RECT& rect)
{
    if (handle_)
        ::InvalidateRect(handle_, &rect, FALSE);
}

void TWinControl::InsertControl(TControl* control)
{
    controls_.push_back(control);
    // A new windowed child goes to the end of the tab order.
    if (auto* windowed = dynamic_cast<TWinControl*>(control))
        tabOrder_.push_back(windowed);
}

void TWinControl::RemoveControl(TControl* control)
{
    // No hot or capture pointer to the removed control remains, and the capture is released only
    // when this window holds it.
    if (hotControl_ == control)
        hotControl_ = nullptr;
    if (captureControl_ == control) {
        captureControl_ = nullptr;
        if (handle_ && GetCapture() == handle_)
            ReleaseCapture();
    }
    std::erase(controls_, control);
    // A windowless control casts to null, and erasing null removes nothing, because tabOrder_ only
    // ever receives windowed controls.
    std::erase(tabOrder_, static_cast<TWinControl*>(dynamic_cast<TWinControl*>(control)));
    if (!IsDestroying())
        AlignControls();
}

void TWinControl::AlignControls()
{
    // aligning_ stops re-entry: placing a child calls its SetBounds, whose BoundsChanged calls
    // this method again.
    if (aligning_ || IsDestroying())
        return;
    TFlagScope aligning(aligning_);
    RECT rest = ClientRect();
    auto place = [](TControl* control, int left, int top, int width, int height) {
        control->SetBounds(left, top, width, height);
    };
    // Strips are cut in the order top, bottom, left, right and client, each kind in controls_
    // order. In a 400 by 300 client, a 30-high top bar, a 20-high bottom bar and a 100-wide left
    // panel get (0,0,400,30), (0,280,400,20) and (0,30,100,250), leaving (100,30,300,250) for
    // alClient. Every alClient control gets that same rest.
    for (TAlign kind : {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight, TAlign::alClient}) {
        for (TControl* control : controls_) {
            if (control->Align() != kind || !control->Visible())
                continue;
            const int width = rest.right - rest.left;
            const int height = rest.bottom - rest.top;
            switch (kind) {
            case TAlign::alTop:
                place(control, rest.left, rest.top, width, control->Height());
                rest.top += control->Height();
                break;
            case TAlign::alBottom:
                place(control, rest.left, rest.bottom - control->Height(), width, control->Height());
                rest.bottom -= control->Height();
                break;
            case TAlign::alLeft:
                place(control, rest.left, rest.top, control->Width(), height);
                rest.left += control->Width();
                break;
            case TAlign::alRight:
                place(control, rest.right - control->Width(), rest.top, control->Width(), height);
                rest.right -= control->Width();
                break;
            case TAlign::alClient:
                place(control, rest.left, rest.top, width, height);
                break;
            case TAlign::alNone: break;
            }
        }
    }
}

TControl* TWinControl::ControlAtPos(POINT point) const
{
    // Walks backwards, so the child added last wins where children overlap; windowed children get
    // their own mouse messages and are skipped.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        TControl* control = *it;
        if (control->IsWindowed() || !control->Visible() || !control->Enabled())
            continue;
        RECT bounds = control->BoundsRect();
        if (PtInRect(&bounds, point))
            return control;
    }
    return nullptr;
}

void TWinControl::SetHotControl(TControl* control)
{
    if (hotControl_ == control)
        return;
    TControl* old = hotControl_;
    hotControl_ = control;
    // The old control hears that the mouse left before the new one hears that it entered.
    if (old)
        old->Perform(CM_MOUSELEAVE);
    if (control)
        control->Perform(CM_MOUSEENTER);
}

void TWinControl::ForwardMouse(TControl* control, TMessage& m)
{
    // Turns the point into the child's coordinates: (60,45) over a child at (10,20) becomes
    // (50,25).
    const int x = GET_X_LPARAM(m.LParam) - control->Left();
    const int y = GET_Y_LPARAM(m.LParam) - control->Top();
    m.Result = control->Perform(m.Msg, m.WParam, MAKELPARAM(x, y));
}

void TWinControl::WMMouseMove(TMessage& m)
{
    if (!MouseInControl()) {
        // TrackMouseEvent makes the system post WM_MOUSELEAVE once the cursor leaves this window.
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, handle_, 0};
        TrackMouseEvent(&track);
        Perform(CM_MOUSEENTER);
    }
    const POINT point{GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)};
    // With a captured child, moves go to it even outside its bounds, but it stays hot only while
    // the cursor is over it.
    TControl* target = captureControl_ ? captureControl_ : ControlAtPos(point);
    SetHotControl(captureControl_ ? (ControlAtPos(point) == captureControl_ ? captureControl_ : nullptr) : target);
    if (target)
        return ForwardMouse(target, m);
    TControl::WndProc(m);
}

void TWinControl::WMMouseButton(TMessage& m)
{
    const POINT point{GET_X_LPARAM(m.LParam), GET_Y_LPARAM(m.LParam)};
    const bool down = m.Msg == WM_LBUTTONDOWN || m.Msg == WM_LBUTTONDBLCLK || m.Msg == WM_RBUTTONDOWN;
    if (down) {
        // A press on a windowless child captures the mouse for this window and remembers the
        // child, so the release goes to that child wherever it happens.
        if (TControl* target = ControlAtPos(point)) {
            captureControl_ = target;
            SetCapture(handle_);
            return ForwardMouse(target, m);
        }
        return TControl::WndProc(m);
    }
    // A release with no captured child is handled by this control itself.
    if (TControl* target = captureControl_) {
        captureControl_ = nullptr;
        if (GetCapture() == handle_)
            ReleaseCapture();
        return ForwardMouse(target, m);
    }
    TControl::WndProc(m);
}

void TWinControl::WMMouseLeave(TMessage& m)
{
    SetHotControl(nullptr);
    Perform(CM_MOUSELEAVE);
    DefaultHandler(m);
}

void TWinControl::WMReflect(TMessage& m, HWND child, UINT reflected)
{
    // Notifications from a child window go back to that child's object as the reflected message,
    // so a control handles its own notifications. A message naming this window, or a window with
    // no object, goes to the default handler.
    TWinControl* control = child && child != handle_ ? FromHandle(child) : nullptr;
    if (control) {
        m.Result = control->Perform(reflected, m.WParam, m.LParam);
        return;
    }
    DefaultHandler(m);
}

void TWinControl::WMCommand(TMessage& m)
{
    WMReflect(m, reinterpret_cast<HWND>(m.LParam), CN_COMMAND);
}

void TWinControl::WMNotify(TMessage& m)
{
    const auto* header = reinterpret_cast<const NMHDR*>(m.LParam);
    WMReflect(m, header ? header->hwndFrom : nullptr, CN_NOTIFY);
}

void TWinControl::WMCtlColor(TMessage& m)
{
    HWND child = reinterpret_cast<HWND>(m.LParam);
    TWinControl* control = child != handle_ ? FromHandle(child) : nullptr;
    if (control) {
        // The child answers CN_BASE plus the original message with a brush, and 0 leaves the
        // default colours.
        m.Result = control->Perform(CN_BASE + m.Msg, m.WParam, m.LParam);
        if (m.Result)
            return;
    }
    DefaultHandler(m);
}

void TWinControl::WMSetCursor(TMessage& m)
{
    // Only this window's client area is handled: a windowless child's Cursor wins over this
    // control's, and with neither set, the default handler applies the class cursor.
    if (reinterpret_cast<HWND>(m.WParam) == handle_ && LOWORD(m.LParam) == HTCLIENT) {
        POINT point;
        GetCursorPos(&point);
        ScreenToClient(handle_, &point);
        TControl* control = ControlAtPos(point);
        LPCWSTR cursor = control && control->Cursor ? control->Cursor : Cursor;
        if (cursor) {
            SetCursor(LoadCursorW(nullptr, cursor));
            m.Result = 1;
            return;
        }
    }
    DefaultHandler(m);
}

HBRUSH TWinControl::BackgroundBrush()
{
    const TColor color = Color();
    // The brush is cached per colour, and Reset frees the old one. The brush belongs to the
    // control and stays valid until the next colour change, since WM_CTLCOLOR hands it to the
    // system.
    if (!backgroundBrush_ || backgroundBrushColor_ != color) {
        backgroundBrush_.Reset(CreateSolidBrush(ColorToRGB(color)));
        backgroundBrushColor_ = color;
    }
    return backgroundBrush_.Get();
}

LRESULT TWinControl::ControlColor(HDC dc)
{
    // A disabled control's text takes clGrayText.
    SetTextColor(dc, ColorToRGB(Enabled() ? Font().Color() : clGrayText));
    SetBkColor(dc, ColorToRGB(Color()));
    return reinterpret_cast<LRESULT>(BackgroundBrush());
}

int TWinControl::TabOrder() const
{
    // -1 for a control with no parent or one missing from its parent's tab order.
    if (!Parent())
        return -1;
    const auto& list = Parent()->tabOrder_;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TWinControl::SetTabOrder(int order)
{
    if (!Parent())
        return;
    auto& list = Parent()->tabOrder_;
    std::erase(list, this);
    // An order past the end is clamped: with three other controls, 7 becomes 3, the last place.
    order = std::clamp(order, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + order, this);
    // The window order follows the keyboard order, as dialog navigation expects.
    if (handle_) {
        // The window moves just below the previous control in the tab order, or to the top for
        // order 0; if the previous control has no window, the z-order is left as it is.
        HWND after = order == 0 ? HWND_TOP : list[static_cast<std::size_t>(order - 1)]->handle_;
        if (after)
            SetWindowPos(handle_, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

void TWinControl::SetTabStop(bool tabStop)
{
    tabStop_ = tabStop;
    if (handle_) {
        LONG style = GetWindowLongW(handle_, GWL_STYLE);
        style = tabStop ? (style | WS_TABSTOP) : (style & ~WS_TABSTOP);
        SetWindowLongW(handle_, GWL_STYLE, style);
    }
}

bool TWinControl::Focused() const
{
    return handle_ && GetFocus() == handle_;
}

bool TWinControl::CanFocus() const
{
    // Any hidden or disabled ancestor, up to the top, makes focusing impossible.
    for (const TControl* control = this; control; control = control->Parent())
        if (!control->Visible() || !control->Enabled())
            return false;
    return true;
}

void TWinControl::SetFocus()
{
    if (!CanFocus())
        throw Exception("Cannot focus a disabled or invisible window");
    ::SetFocus(Handle());
}

void TWinControl::CollectTabStops(std::vector<TWinControl*>& list) const
{
    for (TWinControl* control : tabOrder_) {
        // A hidden or disabled subtree is skipped whole; a container without a tab stop still
        // contributes its children, depth first.
        if (!control->Visible() || !control->Enabled())
            continue;
        if (control->tabStop_)
            list.push_back(control);
        control->CollectTabStops(list);
    }
}

std::vector<TWinControl*> TWinControl::TabList() const
{
    std::vector<TWinControl*> list;
    CollectTabStops(list);
    return list;
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool forward) const
{
    const auto list = TabList();
    if (list.empty())
        return nullptr;
    auto it = std::find(list.begin(), list.end(), current);
    // A current control not in the list, null included, starts from the first stop going forward
    // or the last going back.
    if (it == list.end())
        return forward ? list.front() : list.back();
    const auto size = static_cast<std::ptrdiff_t>(list.size());
    const auto index = it - list.begin();
    // Wraps around: with four stops, forward from index 3 gives (3+1)%4 = 0, and backward from 0
    // gives (0+3)%4 = 3.
    return list[static_cast<std::size_t>((index + (forward ? 1 : size - 1)) % size)];
}

}  // namespace taramel
