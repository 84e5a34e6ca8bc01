/*
 * Implements the top-level form: a window made hidden, whose frame styles come from its border
 * style and border icons, placed on its first showing, shown plainly or modally, and closed
 * through OnClose. CreateParams turns borderStyle_ and borderIcons_ into window styles, and
 * ApplyFrameStyle writes them over a window that already exists. SetClientSize records the
 * requested client size, so that CreateWnd and ApplyFrameStyle can restore it after the frame
 * changes. ShowModal runs its own loop over Application->HandleMessage, with the other visible
 * forms disabled, until modalResult_ is non-zero and CloseModal lets it stand. WndProc sends
 * close, activation, menu and showing messages to the handlers here and everything else to
 * TWinControl.
 */
#include "framework/Form.h"

#include "framework/Application.h"
#include "framework/Menus.h"
#include "base/Exception.h"

namespace taramel {

// The font is made the form's own before it is named, and the form joins Screen's list, which
// ShowModal walks to disable the other forms.
TCustomForm::TCustomForm(TComponent* owner) : TWinControl(owner)
{
    StoreVisible(false);
    StoreBounds(0, 0, 320, 240);
    SetParentFont(false);
    Font().SetName("Tahoma");
    Screen->AddForm(this);
}

TCustomForm::~TCustomForm()
{
    // Destroying runs before the form leaves Screen and the application and before its owned
    // components are destroyed, as in TWinControl's destructor.
    Destroying();
    Screen->RemoveForm(this);
    Application->ForgetForm(this);
    DestroyComponents();
}

void TCustomForm::AfterConstruction()
{
    // Anything thrown while the window is made or while OnCreate runs is reported through
    // Application->HandleException and not rethrown, so the caller goes on. With windowOnFirstUse_
    // set, no window is made here; OnCreate still runs, and the first Handle() call makes the
    // window later.
    try {
        EndLoadingAll();
        if (!windowOnFirstUse_)
            HandleNeeded();
        DoCreate();
    } catch (...) {
        Application->HandleException();
    }
}

void TCustomForm::SetBorderStyle(TFormBorderStyle style)
{
    // Only a real change rewrites the styles; a form with no window yet takes the new value from
    // CreateParams when its window is made.
    if (style != borderStyle_) {
        borderStyle_ = style;
        ApplyFrameStyle();
    }
}

void TCustomForm::SetBorderIcons(unsigned icons)
{
    // Only a real change rewrites the styles; a form with no window yet takes the new icons from
    // CreateParams when its window is made.
    if (icons != borderIcons_) {
        borderIcons_ = icons;
        ApplyFrameStyle();
    }
}

// Recomputes the styles through CreateParams and writes them over the live window. WS_VISIBLE is
// kept from the window, because a form's CreateParams never sets it and writing the styles without
// it would hide a shown form. SWP_FRAMECHANGED makes the system measure the new frame, and then
// the recorded client size is applied again because the frame size has changed.
void TCustomForm::ApplyFrameStyle()
{
    if (!HandleAllocated())
        return;
    TCreateParams params;
    CreateParams(params);
    const LONG visible = GetWindowLongW(Handle(), GWL_STYLE) & WS_VISIBLE;
    SetWindowLongW(Handle(), GWL_STYLE, static_cast<LONG>(params.Style) | visible);
    SetWindowLongW(Handle(), GWL_EXSTYLE, static_cast<LONG>(params.ExStyle));
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    if (requestedClientWidth_ >= 0)
        SetClientSize(requestedClientWidth_, requestedClientHeight_);
}

void TCustomForm::CreateParams(TCreateParams& params)
{
    TWinControl::CreateParams(params);
    // Style is replaced, not extended, so the base's WS_CHILD and WS_VISIBLE are dropped: a form
    // is always made as a hidden top-level window, and VisibleChanged shows it.
    params.Style = WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    params.ExStyle = 0;
    params.ClassIcon = true;
    // With the default icons and bsSizeable, the style gains WS_CAPTION, WS_THICKFRAME,
    // WS_SYSMENU, WS_MINIMIZEBOX and WS_MAXIMIZEBOX; without biSystemMenu, neither box is added.
    const bool systemMenu = (borderIcons_ & biSystemMenu) != 0;
    switch (borderStyle_) {
    case TFormBorderStyle::bsNone: params.Style |= WS_POPUP; break;
    case TFormBorderStyle::bsSingle:
    case TFormBorderStyle::bsSizeable:
        params.Style |= WS_CAPTION;
        if (borderStyle_ == TFormBorderStyle::bsSizeable)
            params.Style |= WS_THICKFRAME;
        if (systemMenu) {
            params.Style |= WS_SYSMENU;
            if (borderIcons_ & biMinimize) params.Style |= WS_MINIMIZEBOX;
            if (borderIcons_ & biMaximize) params.Style |= WS_MAXIMIZEBOX;
        }
        break;
    // A dialog frame never gets the Minimize or Maximize boxes, so here biHelp together with the
    // system menu always adds the Help button.
    case TFormBorderStyle::bsDialog:
        params.Style |= WS_CAPTION | DS_MODALFRAME;
        if (systemMenu)
            params.Style |= WS_SYSMENU;
        params.ExStyle |= WS_EX_DLGMODALFRAME;
        break;
    }
    // The system refuses a Help button beside Minimize or Maximize boxes.
    if (systemMenu && (borderIcons_ & biHelp) && !(params.Style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)))
        params.ExStyle |= WS_EX_CONTEXTHELP;
    if (!Enabled())
        params.Style |= WS_DISABLED;
    // With no main form yet, the form is treated as the main one. Every other form is owned by the
    // main form's window, and asking for mainForm->Handle() makes that window if it does not
    // exist.
    TCustomForm* mainForm = Application->MainForm();
    if (mainForm == this || !mainForm) {
        // The main form carries the program's task-bar button.
        params.WndParent = nullptr;
        params.ExStyle |= WS_EX_APPWINDOW;
    } else {
        params.WndParent = mainForm->Handle();
    }
}

void TCustomForm::SetMenu(TMainMenu* menu)
{
    // Keeps the menu and the form linked one to one: the old menu is detached from the window and
    // forgets this form, and a menu already on another form is first taken off it through that
    // form's SetMenu(nullptr).
    if (menu == menu_)
        return;
    if (menu_ != nullptr) {
        menu_->Attach(nullptr);
        menu_->form_ = nullptr;
    }
    if (menu != nullptr && menu->form_ != nullptr)
        menu->form_->SetMenu(nullptr);
    menu_ = menu;
    if (menu_ == nullptr)
        return;
    menu_->form_ = this;
    // Without a window, the menu is attached later by CreateWnd.
    if (HandleAllocated())
        menu_->Attach(Handle());
}

void TCustomForm::CreateWnd()
{
    // CreateHandle calls this once handle_ is set. A negative requestedClientWidth_ means
    // SetClientSize was never called, so the window keeps the bounds it was made with.
    if (menu_ != nullptr)
        menu_->Attach(Handle());
    if (requestedClientWidth_ < 0)
        return;
    // The window was made at the size the style promised for the client:
    // only a frame that differs from the promise needs it moved again.
    RECT client;
    GetClientRect(Handle(), &client);
    if (client.right != requestedClientWidth_ || client.bottom != requestedClientHeight_)
        SetClientSize(requestedClientWidth_, requestedClientHeight_);
}

SIZE TCustomForm::FrameSize() const
{
    // With a window, the frame is the window size less the client size: for example, a 336 by 279
    // window with a 320 by 240 client gives a frame of 16 by 39. The const_casts are there because
    // Handle and CreateParams are not const.
    if (HandleAllocated()) {
        RECT window, client;
        HWND hwnd = const_cast<TCustomForm*>(this)->Handle();
        GetWindowRect(hwnd, &window);
        GetClientRect(hwnd, &client);
        return SIZE{(window.right - window.left) - client.right, (window.bottom - window.top) - client.bottom};
    }
    // Without a window, AdjustWindowRectEx on an empty rectangle with the styles the window would
    // get yields the frame alone. bMenu is FALSE, so a menu bar is not counted here.
    TCreateParams params;
    const_cast<TCustomForm*>(this)->CreateParams(params);
    RECT rect{0, 0, 0, 0};
    AdjustWindowRectEx(&rect, params.Style, FALSE, params.ExStyle);
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

RECT TCustomForm::ClientRect() const
{
    if (HandleAllocated())
        return TWinControl::ClientRect();
    // Before the window exists, the client is the stored size less the computed frame, clamped at
    // zero: 320 by 240 with a 16 by 39 frame gives 304 by 201.
    const SIZE frame = FrameSize();
    return RECT{0, 0, std::max(0, Width() - static_cast<int>(frame.cx)),
                std::max(0, Height() - static_cast<int>(frame.cy))};
}

void TCustomForm::SetClientSize(int width, int height)
{
    // The request is recorded before anything moves, so that a later frame change (CreateWnd,
    // ApplyFrameStyle) can restore it.
    requestedClientWidth_ = width;
    requestedClientHeight_ = height;
    const SIZE frame = FrameSize();
    // For example, a 400 by 300 client with a 16 by 39 frame asks for a 416 by 339 window.
    SetBounds(Left(), Top(), width + frame.cx, height + frame.cy);
    if (HandleAllocated()) {
        // The frame may differ from what the style promised (a wrapped
        // caption bar, for one); measure again and correct once.
        RECT client;
        GetClientRect(Handle(), &client);
        // If the window above then reports a 400 by 280 client, the height grows by the missing 20
        // to 359.
        if (client.right != width || client.bottom != height)
            SetBounds(Left(), Top(), Width() + width - client.right, Height() + height - client.bottom);
    }
}

void TCustomForm::BoundsChanged()
{
    // Overrides TWinControl's version, which also realigns the parent: a form lays out only its
    // own children.
    AlignControls();
}

bool TCustomForm::Showing() const
{
    return Visible();
}

void TCustomForm::Show()
{
    // BringWindowToTop also raises a form that was already visible above the program's other
    // windows.
    SetVisible(true);
    if (HandleAllocated())
        BringWindowToTop(Handle());
}

void TCustomForm::Hide()
{
    SetVisible(false);
}

void TCustomForm::PlaceOnFirstShow()
{
    // Runs once per form, including for poDesigned, which keeps its bounds as they are.
    if (placed_)
        return;
    placed_ = true;
    RECT area{0, 0, Screen->Width(), Screen->Height()};
    TCustomForm* mainForm = Application->MainForm();
    // The form is centred over the main form's window only when that form is another form and has
    // a window; otherwise, poMainFormCenter falls back to the screen.
    if (position_ == TPosition::poMainFormCenter && mainForm && mainForm != this && mainForm->HandleAllocated())
        GetWindowRect(mainForm->Handle(), &area);
    else if (position_ == TPosition::poDesigned)
        return;
    // A 1920 by 1080 screen with a 320 by 240 form gives left 800 and top 420. Results are clamped
    // at 0, so a form larger than the area keeps its top-left corner on the screen.
    const int left = area.left + ((area.right - area.left) - Width()) / 2;
    const int top = area.top + ((area.bottom - area.top) - Height()) / 2;
    SetBounds(std::max(left, 0), std::max(top, 0), Width(), Height());
}

TFormShowingHook& FormShowingHook()
{
    // Never freed: forms are shown and hidden until the program's last
    // moment, after every static object is gone.
    static auto* hook = new TFormShowingHook;
    return *hook;
}

void TCustomForm::VisibleChanged()
{
    // When shown, the form gets its window, is placed, is handed to the hook while its window is
    // still hidden, is then made visible by CM_SHOWINGCHANGED (ShowingChanged), and only then does
    // OnShow run. When hidden, no window is made just to hide it.
    if (Visible()) {
        HandleNeeded();
        PlaceOnFirstShow();
        if (FormShowingHook())
            FormShowingHook()(*this);
        Perform(CM_SHOWINGCHANGED, 1);
        DoShow();
    } else {
        if (HandleAllocated())
            Perform(CM_SHOWINGCHANGED, 0);
        if (OnHide)
            OnHide(this);
    }
}

void TCustomForm::DoCreate()
{
    if (OnCreate)
        OnCreate(this);
}

void TCustomForm::DoShow()
{
    if (OnShow)
        OnShow(this);
}

void TCustomForm::DoClose(TCloseAction& action)
{
    // OnClose may change the action; without a handler, the action stays as the caller set it.
    if (OnClose)
        OnClose(this, action);
}

int TCustomForm::ShowModal()
{
    // Refuses a form that is already visible or already modal.
    if (Visible() || modal_)
        throw Exception("Cannot make a visible window modal");
    if (GetCapture())
        ReleaseCapture();
    HWND previousActive = GetActiveWindow();
    // Every other window of the program waits while this one is open.
    std::vector<HWND> disabled;
    // Only forms that are visible and enabled now are disabled and remembered, so forms the caller
    // had disabled stay disabled afterwards.
    for (int i = 0; i < Screen->FormCount(); ++i) {
        TCustomForm* form = Screen->Forms(i);
        if (form != this && form->HandleAllocated() && IsWindowVisible(form->Handle()) &&
            IsWindowEnabled(form->Handle())) {
            EnableWindow(form->Handle(), FALSE);
            disabled.push_back(form->Handle());
        }
    }
    // Runs both on a normal exit and before an exception is rethrown. IsWindow skips windows
    // destroyed while the loop ran, and modal_ is cleared last.
    auto restore = [&] {
        for (HWND window : disabled)
            if (IsWindow(window))
                EnableWindow(window, TRUE);
        if (HandleAllocated())
            Hide();
        if (previousActive && IsWindow(previousActive))
            SetActiveWindow(previousActive);
        modal_ = false;
    };
    modal_ = true;
    modalResult_ = mrNone;
    try {
        Show();
        SetActiveWindow(Handle());
        // Messages are handled one at a time, and modalResult_ is checked after each. A result set
        // by a handler (SetModalResult, Close or Esc) goes through CloseModal, which may clear it
        // and keep the form open.
        while (true) {
            if (!Application->HandleMessage()) {
                // The program is ending: the outer loop must see the quit too.
                PostQuitMessage(0);
                // A result not yet set becomes mrCancel, so the caller sees a cancelled dialog.
                if (modalResult_ == mrNone)
                    modalResult_ = mrCancel;
                break;
            }
            if (modalResult_ != mrNone) {
                CloseModal();
                if (modalResult_ != mrNone)
                    break;
            }
        }
    } catch (...) {
        restore();
        throw;
    }
    restore();
    return modalResult_;
}

void TCustomForm::CloseModal()
{
    // OnClose starts from caHide. caNone clears the result so the loop goes on, caFree also
    // schedules the release, and hiding is left to the loop's restore step. If the handler throws,
    // the result is cleared first, so the form does not report the result the handler refused.
    TCloseAction action = TCloseAction::caHide;
    try {
        DoClose(action);
    } catch (...) {
        modalResult_ = mrNone;
        throw;
    }
    if (action == TCloseAction::caNone)
        modalResult_ = mrNone;
    else if (action == TCloseAction::caFree)
        Release();
}

void TCustomForm::Close()
{
    // On a modal form, Close only sets mrCancel; the modal loop then asks OnClose through
    // CloseModal.
    if (modal_) {
        modalResult_ = mrCancel;
        return;
    }
    // The main form starts from caFree, and any action but caNone ends the program, so caHide or
    // caMinimize on the main form also terminates it.
    const bool isMain = Application->MainForm() == this;
    TCloseAction action = isMain ? TCloseAction::caFree : TCloseAction::caHide;
    DoClose(action);
    if (action == TCloseAction::caNone)
        return;
    if (isMain) {
        Application->Terminate();
        return;
    }
    switch (action) {
    case TCloseAction::caHide: Hide(); break;
    case TCloseAction::caMinimize: ShowWindow(Handle(), SW_MINIMIZE); break;
    case TCloseAction::caFree: Release(); break;
    case TCloseAction::caNone: break;
    }
}

void TCustomForm::Release()
{
    // The form is handed to the application, which frees it after the current message.
    Application->ReleaseForm(this);
}

void TCustomForm::SelectNext(bool forward)
{
    // When the focus is outside this form's windows, FromHandle gives null or a control not in the
    // tab list, and FindNextControl starts from the first or the last tab stop.
    auto* current = TWinControl::FromHandle(GetFocus());
    if (TWinControl* next = FindNextControl(current, forward))
        next->SetFocus();
}

namespace {
// Asks every control below `parent` but `skip`, depth first, to act on the key.
bool OfferDialogKey(TWinControl& parent, WPARAM key, const TControl* skip)
{
    for (int i = 0; i < parent.ControlCount(); ++i) {
        TControl* control = parent.Controls(i);
        // Every control but the skipped one is asked with lParam 0; the skipped control's own
        // children are still searched.
        if (control != skip && control->Perform(CM_DIALOGKEY, key, 0) != 0)
            return true;
        if (auto* container = dynamic_cast<TWinControl*>(control))
            if (OfferDialogKey(*container, key, skip))
                return true;
    }
    return false;
}
}  // namespace

bool TCustomForm::DialogKey(WPARAM key)
{
    TWinControl* focused = TWinControl::FromHandle(GetFocus());
    // A focused window that is not inside this form is ignored, so a key never goes to a control
    // of another form. HandleAllocated is tested first, so that this check never makes the form's
    // window.
    if (focused != nullptr && (!HandleAllocated() || !IsChild(Handle(), focused->Handle())))
        focused = nullptr;
    // The focused control is asked first, with lParam 1.
    if (focused != nullptr && focused->Perform(CM_DIALOGKEY, key, 1) != 0)
        return true;
    if (OfferDialogKey(*this, key, focused))
        return true;
    // Esc closes a modal form only when no control took it, and Close on a modal form sets
    // mrCancel.
    if (key == VK_ESCAPE && modal_) {
        Close();
        return true;
    }
    return false;
}

void TCustomForm::WMCommand(TMessage& m)
{
    // A menu choice comes with no control; what the handler throws is
    // reported by the window procedure.
    if (HIWORD(m.WParam) == 0 && m.LParam == 0 && menu_ != nullptr && menu_->Command(LOWORD(m.WParam))) {
        m.Result = 0;
        return;
    }
    // Commands the menu did not take, and control notifications, go to the base, which reflects
    // them to the child control.
    TWinControl::WndProc(m);
}

void TCustomForm::WMClose(TMessage& m)
{
    Close();
    // The default handler is not called, so the system never destroys the window itself on
    // WM_CLOSE; Close decides what happens.
    m.Result = 0;
}

void TCustomForm::WMActivate(TMessage& m)
{
    // Keep the focused control across deactivation, as dialogs do.
    if (LOWORD(m.WParam) == WA_INACTIVE) {
        // The focused child is remembered before the default handler runs.
        HWND focus = GetFocus();
        if (focus && IsChild(Handle(), focus))
            lastFocus_ = focus;
        DefaultHandler(m);
        return;
    }
    DefaultHandler(m);
    // After activation, the remembered child gets the focus back only if it still exists, is
    // inside this form and is enabled; otherwise the first tab stop gets it.
    if (lastFocus_ && IsWindow(lastFocus_) && IsChild(Handle(), lastFocus_) && IsWindowEnabled(lastFocus_))
        ::SetFocus(lastFocus_);
    else if (TWinControl* first = FindNextControl(nullptr, true))
        ::SetFocus(first->Handle());
}

void TCustomForm::ShowingChanged(TMessage& m)
{
    // The window's visibility follows wParam; the Visible flag has already been set by the caller.
    ShowWindow(Handle(), m.WParam != 0 ? SW_SHOW : SW_HIDE);
    m.Result = 0;
}

void TCustomForm::WndProc(TMessage& m)
{
    switch (m.Msg) {
    case CM_SHOWINGCHANGED: return ShowingChanged(m);
    case WM_CLOSE: return WMClose(m);
    case WM_ACTIVATE: return WMActivate(m);
    case WM_COMMAND: return WMCommand(m);
    case WM_INITMENUPOPUP:
        // HIWORD(lParam) zero marks a popup of the menu bar rather than the window menu, and only
        // those popups are refreshed by the menu.
        if (menu_ != nullptr && HIWORD(m.LParam) == 0)
            menu_->RefreshPopup(reinterpret_cast<HMENU>(m.WParam));
        return TWinControl::WndProc(m);
    case WM_DESTROY:
        // The menu hears that its window is gone before the base handles the destruction.
        if (menu_ != nullptr)
            menu_->WindowDestroyed();
        return TWinControl::WndProc(m);
    default: return TWinControl::WndProc(m);
    }
}

}  // namespace taramel
