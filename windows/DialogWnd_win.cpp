/*
 * Draws a dialog's non-client frame, its caption and its client background from the skin's
 * "DIALOG" and "FORMTITLE" sections, and runs the caption buttons itself. Initialize reads the
 * styles and removes WS_SYSMENU so the system draws no buttons of its own. Metrics measures the
 * frame from the live window on every call, and LayoutFrame turns those measures into the
 * rectangles that painting and hit-testing share. One bitmap of the whole window feeds the frame
 * strips on WM_NCPAINT, the client background on WM_ERASEBKGND and the background answers given to
 * children. It is rebuilt when cacheDirty_ is set or the size changes. Mouse messages pass through
 * buttons_, each change it reports repaints the frame, and a finished press runs the matching
 * system command.
 */
#include "windows/DialogWnd_win.h"

#include <windowsx.h>

#include <algorithm>

#include "engine/SkinCommand_win.h"
#include "engine/SkinDelivery_win.h"
#include "engine/SkinManager_win.h"
#include "paint/SectionPaint.h"
#include "paint/SectionPaint_win.h"
#include "render/Bitmap_win.h"
#include "skin/SkinLookups.h"
#include "skin/SkinTables.h"
#include "windows/FramePaint_win.h"
#include "windows/WindowHook.h"

namespace taramel {

namespace {

// These names are used to look up the section indexes and are also passed along with the indexes
// when painting.
constexpr const char* kDialogSection = "DIALOG";
constexpr const char* kTitleSection = "FORMTITLE";
// A dialog that answers this question with its own number draws its
// outline itself: the skin sets no region on it.
constexpr UINT kOwnRegionQuestion = 0xBC4D;
constexpr WPARAM kOwnRegionAnswer = 16802;
// Messages after which a dialog may have made new children.
constexpr UINT kDialogChildrenMade = 0x401;
constexpr UINT kDialogLayoutChanged = 0x52E;

const TSkinTables* Tables(TsSkinManager* manager)
{
    // Returns null until the skin is ready, and every painter that gets null returns without
    // drawing.
    return manager != nullptr && manager->SkinReady() ? &manager->Tables() : nullptr;
}

HICON DialogIcon(HWND window)
{
    // The small icon is tried first, then the big one; the result is null when the dialog has
    // neither.
    auto icon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_SMALL, 0));
    if (icon == nullptr)
        icon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_BIG, 0));
    return icon;
}

bool IsGroupBox(HWND window, LONG style)
{
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    // The class name is compared without regard to case, and the group box is recognised by the
    // button type bits.
    return _wcsicmp(name, L"Button") == 0 && (style & BS_TYPEMASK) == BS_GROUPBOX;
}

bool IsStatic(HWND window)
{
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    return _wcsicmp(name, L"Static") == 0;
}

}  // namespace

TacDialogWnd::TacDialogWnd(HWND dialog, TsCommonData* skinData, TacProvider* provider)
    : TacScrollWnd(dialog, skinData, kDialogSection), provider_(provider), systemMenu_(std::make_unique<TacSystemMenu>())
{
    // InDialog is set before AttachWithBars, so the attach already sees the window as a dialog.
    InDialog = true;
    AttachWithBars(false);
}

TacDialogWnd::~TacDialogWnd()
{
    // The capture is released before the brush is freed.
    EndPress();
    if (brush_ != nullptr)
        DeleteObject(brush_);
}

void TacDialogWnd::ReadStyles()
{
    const HWND w = Handle();
    // Only the minimised and maximised flags are read again; the other style fields keep what
    // Initialize read.
    styles_.Minimized = IsIconic(w) != FALSE;
    styles_.Maximized = IsZoomed(w) != FALSE;
}

void TacDialogWnd::Initialize()
{
    const HWND w = Handle();
    if (!IsWindow(w))
        return;
    // The style is read before WS_SYSMENU is removed below, so styles_ still carries it and the
    // caption buttons follow the dialog's own style.
    styles_.Style = static_cast<unsigned>(GetWindowLongW(w, GWL_STYLE));
    styles_.ExStyle = static_cast<unsigned>(GetWindowLongW(w, GWL_EXSTYLE));
    styles_.ClassStyle = static_cast<unsigned>(GetClassLongW(w, GCL_STYLE));
    // A message box that cannot be cancelled greys its window menu's Close;
    // the skinned Close must not close it either.
    if (HMENU menu = GetSystemMenu(w, FALSE)) {
        const UINT state = GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND);
        // GetMenuState returns -1 when there is no Close item, and that counts as not greyed.
        styles_.CloseGreyed = state != static_cast<UINT>(-1) && (state & (MF_GRAYED | MF_DISABLED)) != 0;
    }
    ReadStyles();
    kind_ = DialogFrameKind(styles_.Style);
    hasIcon_ = DialogIcon(w) != nullptr;
    initialized_ = true;
    // The images are chosen after kind_ and the styles are known, because the choice depends on
    // both.
    ChooseButtonImages();
    if (SkinActive() && (styles_.Style & WS_SYSMENU) != 0) {
        // The system must draw no caption buttons of its own.
        SetWindowLongW(w, GWL_STYLE, GetWindowLongW(w, GWL_STYLE) & ~WS_SYSMENU);
        removedSysMenu_ = true;
    }
    // Both flags are set so that the next frame paint builds the region and the picture afresh.
    cacheDirty_ = regionChanged_ = true;
}

void TacDialogWnd::RestoreStandardLook()
{
    EndPress();
    const HWND w = Handle();
    // The bit is given back only when this wrapper removed it.
    if (removedSysMenu_ && IsWindow(w))
        SetWindowLongW(w, GWL_STYLE, GetWindowLongW(w, GWL_STYLE) | WS_SYSMENU);
    removedSysMenu_ = false;
    // Clearing the region gives the dialog back the system's outline.
    if (IsWindow(w))
        SetWindowRgn(w, nullptr, FALSE);
    cache_.reset();
    cacheDirty_ = regionChanged_ = true;
    buttons_ = CaptionButtonStates{};
    TacScrollWnd::RestoreStandardLook();
}

CaptionButtonSet TacDialogWnd::Buttons() const
{
    // Uses the styles_ snapshot as it stands, whereas Metrics refreshes the minimised and
    // maximised flags first.
    return DialogButtons(styles_, kind_);
}

void TacDialogWnd::ChooseButtonImages()
{
    const TSkinTables* t = Tables(SkinManager());
    // Without tables, the section indexes and images chosen earlier are kept.
    if (t == nullptr)
        return;
    frameSection_ = FindSection(*t, kDialogSection);
    titleSection_ = FindSection(*t, kTitleSection);
    const CaptionImages images = ChooseCaptionImages(DialogFramedKind(kind_), styles_.Maximized, styles_.Minimized,
                                                     [t](const char* name) { return DrawableGlobalImage(*t, name); });
    bigButtons_ = images.Big;
    buttonImages_ = images.Index;
}

FrameMetrics TacDialogWnd::Metrics() const
{
    FrameMetrics m;
    const HWND w = Handle();
    RECT wr;
    GetWindowRect(w, &wr);
    POINT origin{0, 0};
    ClientToScreen(w, &origin);
    RECT client;
    GetClientRect(w, &client);
    m.Width = wr.right - wr.left;
    m.Height = wr.bottom - wr.top;
    // The frame fills what the system reserves for it.
    m.Border = origin.x - wr.left;
    const int top = origin.y - wr.top;
    // The caption is the top inset less the border, and never below zero. Example: window top 200
    // and client origin y 231 give top 31 and, with a border of 8, a caption of 23.
    m.Caption = DialogHasCaption(styles_) ? std::max(0, top - m.Border) : 0;
    m.Sizeable = (styles_.Style & WS_THICKFRAME) != 0;
    m.Maximized = IsZoomed(w) != FALSE;
    m.Minimized = IsIconic(w) != FALSE;
    m.BigButtons = bigButtons_;
    DialogStyles now = styles_;
    now.Minimized = m.Minimized;
    now.Maximized = m.Maximized;
    m.Buttons = DialogButtons(now, kind_);
    if (hasIcon_)
        m.Icon = {GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON)};
    // The client rectangle is kept in window coordinates, the same coordinates as the cache.
    m.Client = {m.Border, top, m.Border + client.right, top + client.bottom};
    if (const TSkinTables* t = Tables(SkinManager())) {
        m.ButtonSpacing = t->SkinData.BISpacing;
        m.ButtonRightMargin = t->SkinData.BIRightMargin;
        m.ButtonLeftMargin = t->SkinData.BILeftMargin;
        m.ButtonVAlign = t->SkinData.BIVAlign;
        for (int i = 0; i < cbCount; ++i) {
            // Each caption button is sized from its state image; a missing image gives a zero size
            // marked as absent.
            const TsMaskData* mask = SkinImageAt(*t, buttonImages_[static_cast<std::size_t>(i)]);
            m.ButtonSizes[static_cast<std::size_t>(i)] =
                mask != nullptr ? CaptionButtonSize(StateImageWidth(*mask), StateImageHeight(*mask), true)
                                : CaptionButtonSize(0, 0, false);
        }
    }
    return m;
}

int TacDialogWnd::HitAt(POINT screen) const
{
    RECT wr;
    GetWindowRect(Handle(), &wr);
    const FrameMetrics m = Metrics();
    // The point is moved into window coordinates, the coordinates LayoutFrame works in.
    return DialogHitTest(m, LayoutFrame(m), TPoint{screen.x - wr.left, screen.y - wr.top}, hasIcon_);
}

// ---- Painting ----

void TacDialogWnd::BuildCache(const FrameMetrics& m)
{
    const TSkinTables* t = Tables(SkinManager());
    if (t == nullptr || m.Width <= 0 || m.Height <= 0)
        return;
    // The 24-bit picture is made again only when the window's size differs from it.
    if (!cache_ || cache_->Width() != m.Width || cache_->Height() != m.Height)
        cache_ = std::make_unique<TBitmap>(m.Width, m.Height, TPixelFormat::pf24bit);
    HDC dc = BitmapDC(*cache_);
    if (dc == nullptr)
        return;
    const FrameLayout l = LayoutFrame(m);
    // Whatever the section leaves see-through shows the skin's colour.
    const BgCache skinBack{nullptr, 0, 0, GlobalBackColor(*t), false};
    // The skin's colour is laid down first, and GdiFlush finishes it before PaintSection writes
    // into the bitmap.
    FillSolid(dc, RECT{0, 0, m.Width, m.Height}, skinBack.SolidColor);
    GdiFlush();
    // The frame is drawn in state 1 while the dialog is active and state 0 otherwise.
    PaintSection(*t, frameSection_, kDialogSection, skinBack, {}, SectionTarget{cache_.get(), l.Form}, active_ ? 1 : 0,
                 true);
    PaintTitle(dc, m, l);
    cacheDirty_ = false;
}

void TacDialogWnd::BuildCacheIfStale(const FrameMetrics& m)
{
    if (cacheDirty_ || !cache_ || cache_->Width() != m.Width || cache_->Height() != m.Height)
        BuildCache(m);
}

void TacDialogWnd::PaintTitle(HDC dc, const FrameMetrics& m, const FrameLayout& l)
{
    const TSkinTables* t = Tables(SkinManager());
    if (m.Caption <= 0 || t == nullptr)
        return;
    if (titleSection_ >= 0) {
        // The title shows the frame under its see-through parts: a copy, so
        // that reading and writing never meet.
        TBitmap under;
        // The title reads the frame from a copy, because it is painted into the same bitmap it
        // would otherwise read.
        under.Assign(*cache_);
        PaintSection(*t, titleSection_, kTitleSection, BgCacheFromBitmap(under, l.Title.Left, l.Title.Top), {},
                     SectionTarget{cache_.get(), l.Title}, active_ ? 1 : 0, true);
    }
    if (l.Icon.Width() > 0) {
        HICON icon = DialogIcon(Handle());
        if (icon == nullptr)
            icon = LoadIconW(nullptr, IDI_APPLICATION);
        DrawIconEx(dc, l.Icon.Left, l.Icon.Top, icon, l.Icon.Width(), l.Icon.Height(), 0, nullptr, DI_NORMAL);
    }
    // The caption text takes the title section's font and colours, or the frame's when the skin
    // has no title section.
    const int section = titleSection_ >= 0 ? titleSection_ : frameSection_;
    DrawCaptionText(dc, CaptionUtf8(), *t, section, IsWindowEnabled(Handle()) != FALSE, active_, l.Text);
    // GDI text is flushed before the buttons write into the bitmap.
    GdiFlush();
    for (int i = 0; i < cbCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (!l.Shown[k])
            continue;
        const auto button = static_cast<TCaptionButton>(i);
        CaptionButtonLook look;
        look.State = buttons_.State(CaptionButtonHit(button));
        look.Active = active_;
        look.Restore = (button == cbMax && m.Maximized) || (button == cbMin && m.Minimized);
        // Max counts as enabled when maximising is allowed, or when the dialog is maximised and
        // restore is allowed. Min counts as enabled when minimising is allowed or the dialog is
        // already minimised. Close follows EnabledClose, and any other button, such as help, is
        // always enabled.
        look.Enabled = button == cbMax   ? m.Buttons.EnabledMax || (m.Maximized && m.Buttons.EnabledRestore)
                       : button == cbMin ? m.Buttons.EnabledMin || m.Minimized
                       : button == cbClose ? m.Buttons.EnabledClose
                                           : true;
        PaintCaptionButton(*t, *cache_, l.Buttons[k], button, buttonImages_[k], look);
    }
}

void TacDialogWnd::UpdateRegion(const FrameMetrics& m)
{
    // The flag is cleared even when there are no tables, so an unready skin does not retry on
    // every paint.
    regionChanged_ = false;
    const TSkinTables* t = Tables(SkinManager());
    if (t == nullptr)
        return;
    HRGN region = nullptr;
    // No region is set for a popup that is not minimised, for a maximised dialog, or for a dialog
    // that answers the question with its own number.
    const bool none = (kind_ == dfPopup && !m.Minimized) || m.Maximized ||
                      CallPrevWndProc(kOwnRegionQuestion, kOwnRegionAnswer, 0) == static_cast<LRESULT>(kOwnRegionAnswer);
    if (!none)
        region = FrameOutlineRegion(*t, frameSection_, kDialogSection, titleSection_, kTitleSection, m.Width, m.Height);
    // The system owns the region from here on.
    SetWindowRgn(Handle(), region, TRUE);
}

void TacDialogWnd::PaintFrame()
{
    const HWND w = Handle();
    // Nothing is drawn while the dialog is hidden, the skin is off, or Initialize has not run.
    if (!IsWindowVisible(w) || !SkinActive() || !initialized_)
        return;
    const FrameMetrics m = Metrics();
    if (regionChanged_)
        UpdateRegion(m);
    BuildCacheIfStale(m);
    if (cache_)
        CopyFrameStrips(w, *cache_, LayoutFrame(m));
    PaintBars();
}

void TacDialogWnd::Redraw()
{
    // The picture is marked stale and the whole window, frame and children included, is painted
    // again at once.
    cacheDirty_ = true;
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void TacDialogWnd::ShowChanges(const CaptionButtonStates::Changes& changes)
{
    // An empty change set draws nothing. Any change rebuilds the whole frame picture, not only the
    // button that changed.
    if (!changes.Any())
        return;
    cacheDirty_ = true;
    PaintFrame();
}

void TacDialogWnd::EndPress()
{
    if (capturing_) {
        capturing_ = false;
        // The capture is released only if this window still holds it.
        if (GetCapture() == Handle())
            ReleaseCapture();
    }
}

void TacDialogWnd::TrackLeave()
{
    // One leave request is made at a time; WM_NCMOUSELEAVE clears the flag so that the next hit
    // can ask again.
    if (trackingLeave_)
        return;
    TRACKMOUSEEVENT tme{sizeof(tme), TME_LEAVE | TME_NONCLIENT, Handle(), 0};
    trackingLeave_ = TrackMouseEvent(&tme) != FALSE;
}

void TacDialogWnd::ShowMenu(int x, int y)
{
    // The buttons lose their hover before the menu opens, and the styles are read again so the
    // menu's items match the current minimised or maximised state.
    ShowChanges(buttons_.Leave());
    ReadStyles();
    // The skinned menu object is passed only when skinned window menus are on; otherwise null is
    // passed.
    ShowWindowMenu(Handle(), x, y, DialogMenuInput(styles_, kind_), SkinnedWindowMenus() ? systemMenu_.get() : nullptr,
                   false);
}

void TacDialogWnd::RunCommand(int hit)
{
    const HWND w = Handle();
    // The minimise button restores when the dialog is minimised, and the maximise button restores
    // when it is maximised. Any other hit runs nothing.
    switch (hit) {
    case fhClose: SendMessageW(w, WM_SYSCOMMAND, SC_CLOSE, 0); break;
    case fhMinButton: SendMessageW(w, WM_SYSCOMMAND, IsIconic(w) ? SC_RESTORE : SC_MINIMIZE, 0); break;
    case fhMaxButton: SendMessageW(w, WM_SYSCOMMAND, IsZoomed(w) ? SC_RESTORE : SC_MAXIMIZE, 0); break;
    case fhHelp: SendMessageW(w, WM_SYSCOMMAND, SC_CONTEXTHELP, 0); break;
    default: return;
    }
    // The command may have destroyed or unwrapped the dialog. Otherwise the images are chosen
    // again, because the minimised and maximised state chooses them.
    if (IsWindow(w) && !Detached()) {
        ReadStyles();
        ChooseButtonImages();
        cacheDirty_ = true;
        PaintFrame();
    }
}

// ---- Messages ----

LRESULT TacDialogWnd::OnNcPaint()
{
    PaintFrame();
    // Updating is cleared only after the frame has been painted.
    SkinData().Updating = false;
    return 0;
}

LRESULT TacDialogWnd::OnEraseBackground(HDC dc)
{
    // The children are wrapped once, on the first erase, when they all exist.
    if (!childrenWrapped_ && provider_ != nullptr) {
        childrenWrapped_ = true;
        provider_->WrapChildren(Handle());
    }
    const FrameMetrics m = Metrics();
    BuildCacheIfStale(m);
    HDC src = cache_ ? BitmapDC(*cache_) : nullptr;
    // Without a DC or a picture it returns 0, so the background counts as not erased.
    if (dc == nullptr || src == nullptr)
        return 0;
    {
        const int saved = SaveDC(dc);
        // Children paint themselves: only group boxes and statics that take
        // the focus are painted over (they draw on the dialog's background).
        for (HWND child = GetWindow(Handle(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            const LONG style = GetWindowLongW(child, GWL_STYLE);
            if ((style & WS_VISIBLE) == 0 || IsGroupBox(child, style) || (IsStatic(child) && (style & WS_TABSTOP)))
                continue;
            RECT r;
            GetWindowRect(child, &r);
            // The child's screen rectangle is mapped into the dialog's client coordinates, the
            // coordinates the clip region uses.
            MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&r), 2);
            ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
        }
        GdiFlush();
        // The client part of the picture starts at m.Client's origin in window coordinates and is
        // copied to the client origin.
        BitBlt(dc, 0, 0, m.Client.Width(), m.Client.Height(), src, m.Client.Left, m.Client.Top, SRCCOPY);
        RestoreDC(dc, saved);
    }
    // Each child is told that the parent's update is over, after the background it may draw on has
    // been painted.
    for (HWND child = GetWindow(Handle(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        if (GetWindowLongW(child, GWL_STYLE) & WS_CHILD)
            SendMessageW(child, SM_ALPHACMD, MakeSkinWParam(CMD_END_PARENT_UPDATE), 0);
    // Returning 1 tells the system the background has been erased.
    return 1;
}

LRESULT TacDialogWnd::OnNcHitTest(WPARAM wParam, LPARAM lParam)
{
    const int hit = HitAt(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    // On the caption or on no part of the frame the buttons lose their hover, and the base
    // handling decides the hit code.
    if (hit == fhNowhere || hit == fhCaption) {
        if (!capturing_)
            ShowChanges(buttons_.MouseOver(fhNowhere));
        return TacScrollWnd::SkinWndProc(WM_NCHITTEST, wParam, lParam);
    }
    // During a press the hover is left to OnMouseMove, which follows the captured mouse.
    if (!capturing_) {
        ShowChanges(buttons_.MouseOver(hit));
        TrackLeave();
    }
    // The hit is returned as the hit-test code, so later non-client mouse messages carry it in
    // wParam.
    return hit;
}

LRESULT TacDialogWnd::OnNcButtonDown(WPARAM wParam, LPARAM lParam)
{
    const int hit = static_cast<int>(wParam);
    // A click on the icon opens the window menu below it.
    if (hit == fhSysMenu && hasIcon_) {
        const FrameMetrics m = Metrics();
        RECT wr;
        GetWindowRect(Handle(), &wr);
        ShowMenu(wr.left + m.Border, wr.top + m.Border + GetSystemMetrics(SM_CYSMICON));
        return 0;
    }
    CaptionButtonStates::Changes changes;
    // Press succeeds only for a caption button. The mouse is captured only when a press is
    // pending, as opposed to a disabled button.
    if (buttons_.Press(hit, Metrics().Buttons, IsZoomed(Handle()) != FALSE, changes)) {
        if (buttons_.Pressed()) {
            // The release may come anywhere: the dialog keeps the mouse.
            SetCapture(Handle());
            capturing_ = true;
        }
        ShowChanges(changes);
        return 0;
    }
    // A click anywhere but on a button of a minimised dialog starts a move.
    if (IsIconic(Handle()) && hit != fhNowhere) {
        SendMessageW(Handle(), WM_SYSCOMMAND, SC_MOVE | HTCAPTION, lParam);
        return 0;
    }
    return TacScrollWnd::SkinWndProc(WM_NCLBUTTONDOWN, wParam, lParam);
}

LRESULT TacDialogWnd::OnMouseMove(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Without a press the message goes to the base handling unchanged.
    if (!capturing_)
        return TacScrollWnd::SkinWndProc(msg, wParam, lParam);
    POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    // WM_MOUSEMOVE carries client coordinates and is turned into screen coordinates;
    // WM_NCMOUSEMOVE already carries screen ones.
    if (msg == WM_MOUSEMOVE)
        ClientToScreen(Handle(), &p);
    ShowChanges(buttons_.MouseOver(HitAt(p)));
    return 0;
}

LRESULT TacDialogWnd::OnButtonUp(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // A release with no press pending ends any capture, clears the hover and goes to the base
    // handling.
    if (!buttons_.Pressed()) {
        EndPress();
        ShowChanges(buttons_.MouseOver(fhNowhere));
        return TacScrollWnd::SkinWndProc(msg, wParam, lParam);
    }
    POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (msg == WM_LBUTTONUP)
        ClientToScreen(Handle(), &p);
    CaptionButtonStates::Changes changes;
    // Release reports the hit code whose command is to run. The capture ends before RunCommand, so
    // the command runs without the mouse held.
    const int due = buttons_.Release(HitAt(p), changes);
    EndPress();
    ShowChanges(changes);
    // No message is run here: the command is sent, and whatever it starts
    // (a closing dialog, a new one) comes after this handler.
    RunCommand(due);
    return 0;
}

LRESULT TacDialogWnd::OnNcDoubleClick(WPARAM wParam, LPARAM lParam)
{
    const int hit = static_cast<int>(wParam);
    const CaptionButtonSet b = Metrics().Buttons;
    // A double click on the caption maximises or restores, but only when Close is visible and
    // maximising or restoring is allowed.
    if (hit == fhCaption && b.VisibleClose && (b.EnabledMax || b.EnabledRestore)) {
        const HWND w = Handle();
        SendMessageW(w, WM_SYSCOMMAND, IsZoomed(w) || IsIconic(w) ? SC_RESTORE : SC_MAXIMIZE, 0);
        return 0;
    }
    if (hit == fhSysMenu && hasIcon_) {
        // A double click on the icon closes the dialog only when Close is enabled; either way the
        // message is used up.
        if (b.EnabledClose)
            SendMessageW(Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
    }
    // A double click on a button is a second click.
    if (hit == fhClose || hit == fhMaxButton || hit == fhMinButton || hit == fhHelp)
        return OnNcButtonDown(wParam, lParam);
    return TacScrollWnd::SkinWndProc(WM_NCLBUTTONDBLCLK, wParam, lParam);
}

LRESULT TacDialogWnd::OnNcRightButton(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // A right click on the caption or the icon opens the menu on release, and the down message is
    // swallowed.
    if (wParam != HTCAPTION && wParam != HTSYSMENU)
        return TacScrollWnd::SkinWndProc(msg, wParam, lParam);
    if (msg == WM_NCRBUTTONUP)
        ShowMenu(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    return 0;
}

void TacDialogWnd::PassHidden(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    // Without the visible bit the dialog's own handling changes its state
    // but draws no caption of its own; the skinned frame follows.
    const HWND w = Handle();
    // The bit is cleared only when it was set. The style is read again before it is put back, so
    // changes made during the handling survive.
    const LONG style = GetWindowLongW(w, GWL_STYLE);
    if (style & WS_VISIBLE)
        SetWindowLongW(w, GWL_STYLE, style & ~WS_VISIBLE);
    result = TacScrollWnd::SkinWndProc(msg, wParam, lParam);
    if ((style & WS_VISIBLE) && IsWindow(w))
        SetWindowLongW(w, GWL_STYLE, GetWindowLongW(w, GWL_STYLE) | WS_VISIBLE);
}

LRESULT TacDialogWnd::OnNcActivate(WPARAM wParam, LPARAM lParam)
{
    LRESULT result = TRUE;
    PassHidden(WM_NCACTIVATE, wParam, lParam, result);
    // The low word of wParam tells whether the dialog is now active; a change makes the picture
    // stale so it is rebuilt in the new state.
    const bool active = LOWORD(wParam) != 0;
    if (active != active_) {
        active_ = active;
        cacheDirty_ = true;
    }
    PaintFrame();
    // TRUE is returned whatever the base handling answered.
    return TRUE;
}

LRESULT TacDialogWnd::OnChangedLook(UINT msg, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    PassHidden(msg, wParam, lParam, result);
    // The caption is read again only after the base handling has stored the new text.
    if (msg == WM_SETTEXT)
        ReadCaption();
    cacheDirty_ = true;
    PaintFrame();
    return result;
}

LRESULT TacDialogWnd::OnCtlColorDialog()
{
    const COLORREF color = static_cast<COLORREF>(ColorToRGB(SkinData().GetBackgroundColor(false, Handle())));
    // The brush is made again only when the colour changes; the old one is deleted, and the last
    // one is freed in the destructor.
    if (brush_ == nullptr || color != brushColor_) {
        if (brush_ != nullptr)
            DeleteObject(brush_);
        brush_ = CreateSolidBrush(color);
        brushColor_ = color;
    }
    return reinterpret_cast<LRESULT>(brush_);
}

void TacDialogWnd::AnswerBackground(BackgroundInfo& info)
{
    // The children lie on the client area: behind them is the frame
    // picture's client part.
    const FrameMetrics m = Metrics();
    BuildCacheIfStale(m);
    // Without a picture, the skin data answers the background question instead.
    if (!cache_) {
        SkinData().GetBackgroundInfo(info, false, Handle());
        return;
    }
    AnswerFromFramePicture(info, *cache_, m.Client);
}

LRESULT TacDialogWnd::OnSkinCommand(WPARAM wParam, LPARAM lParam, bool& handled)
{
    handled = true;
    TsSkinManager* manager = SkinManager();
    // lParam names the manager that sent the command, and a new skin is applied only when it is
    // this dialog's own manager.
    const bool own = reinterpret_cast<TsSkinManager*>(lParam) == manager;
    switch (SkinCommandOf(wParam)) {
    case CMD_NEW_SKIN:
        if (own) {
            SkinData().UpdateIndexes();
            ChooseButtonImages();
            // WS_SYSMENU is removed here when Initialize left it because the skin was not active
            // then.
            if (initialized_ && !removedSysMenu_ && (styles_.Style & WS_SYSMENU) != 0 && SkinActive()) {
                SetWindowLongW(Handle(), GWL_STYLE, GetWindowLongW(Handle(), GWL_STYLE) & ~WS_SYSMENU);
                removedSysMenu_ = true;
            }
            cacheDirty_ = regionChanged_ = true;
            // The command is passed on to every child before the dialog redraws itself together
            // with them.
            for (HWND child = GetWindow(Handle(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
                SendMessageW(child, SM_ALPHACMD, wParam, lParam);
            Redraw();
        }
        return 0;
    case CMD_REPAINT:
        SkinData().UpdateIndexes();
        ChooseButtonImages();
        cacheDirty_ = regionChanged_ = true;
        Redraw();
        return 0;
    case CMD_DRAWS_CHILD_BG: {
        const TSkinTables* t = Tables(manager);
        // An index out of range of the section table answers 0.
        if (t == nullptr || frameSection_ < 0 || frameSection_ >= static_cast<int>(t->Sections.size()))
            return 0;
        const TsGeneralData& s = t->Sections[static_cast<std::size_t>(frameSection_)];
        return DialogDrawsChildBackground(s.GradientPercent, s.ImagePercent) ? 1 : 0;
    }
    case CMD_GET_BG_COLOR:
        return static_cast<LRESULT>(SkinData().GetBackgroundColor(false, Handle()));
    case CMD_GET_BG_INFO:
        if (lParam != 0)
            AnswerBackground(*reinterpret_cast<BackgroundInfo*>(lParam));
        return 0;
    case CMD_GET_BORDER_OFFSET: {
        const FrameMetrics m = Metrics();
        // The client area's offset within the window is packed into the result.
        return static_cast<LRESULT>(PackBorderOffset(m.Client.Left, m.Client.Top));
    }
    default:
        // Commands not handled here fall through to the base handling in SkinWndProc.
        handled = false;
        return 0;
    }
}

LRESULT TacDialogWnd::SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_DESTROY || msg == WM_NCDESTROY)
        EndPress();
    if (!SkinActive() || !initialized_ || Detached())
        return TacScrollWnd::SkinWndProc(msg, wParam, lParam);
    switch (msg) {
    case WM_NCPAINT: return OnNcPaint();
    case WM_ERASEBKGND: return OnEraseBackground(reinterpret_cast<HDC>(wParam));
    case WM_NCHITTEST: return OnNcHitTest(wParam, lParam);
    case WM_NCLBUTTONDOWN: return OnNcButtonDown(wParam, lParam);
    case WM_NCLBUTTONUP:
    case WM_LBUTTONUP: return OnButtonUp(msg, wParam, lParam);
    case WM_NCMOUSEMOVE:
    case WM_MOUSEMOVE: return OnMouseMove(msg, wParam, lParam);
    case WM_NCLBUTTONDBLCLK: return OnNcDoubleClick(wParam, lParam);
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP: return OnNcRightButton(msg, wParam, lParam);
    case WM_NCMOUSELEAVE:
        // The leave ends the tracking, so TrackLeave asks again on the next hit over a button.
        trackingLeave_ = false;
        if (!capturing_)
            ShowChanges(buttons_.Leave());
        return TacScrollWnd::SkinWndProc(msg, wParam, lParam);
    case WM_CAPTURECHANGED:
        // If another window takes the capture, the press is dropped and no command runs.
        if (capturing_ && reinterpret_cast<HWND>(lParam) != Handle()) {
            capturing_ = false;
            ShowChanges(buttons_.Leave());
        }
        return TacScrollWnd::SkinWndProc(msg, wParam, lParam);
    case WM_NCACTIVATE: return OnNcActivate(wParam, lParam);
    case WM_SETTEXT:
    case WM_ENABLE: return OnChangedLook(msg, wParam, lParam);
    case WM_SIZE:
    case WM_WINDOWPOSCHANGED: {
        // A new size or position makes both the region and the picture stale; WM_SIZE also
        // repaints at once, frame included.
        cacheDirty_ = regionChanged_ = true;
        const LRESULT result = TacScrollWnd::SkinWndProc(msg, wParam, lParam);
        if (msg == WM_SIZE && IsWindow(Handle()))
            RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
        return result;
    }
    case WM_SYSCOMMAND: {
        // Alt+Space: the skinned window menu, below the icon's place.
        if ((wParam & 0xFFF0) == SC_KEYMENU && lParam == ' ') {
            const FrameMetrics m = Metrics();
            RECT wr;
            GetWindowRect(Handle(), &wr);
            ShowMenu(wr.left + m.Border, wr.top + m.Border + GetSystemMetrics(SM_CYSMICON));
            return 0;
        }
        const LRESULT result = TacScrollWnd::SkinWndProc(msg, wParam, lParam);
        // After a maximise or restore the buttons lose their hover, since the layout under the
        // mouse has moved.
        if (IsWindow(Handle()) && ((wParam & 0xFFF0) == SC_MAXIMIZE || (wParam & 0xFFF0) == SC_RESTORE))
            ShowChanges(buttons_.Leave());
        return result;
    }
    case WM_CTLCOLORDLG: return OnCtlColorDialog();
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
        TacMainWnd* child = FromWindow(reinterpret_cast<HWND>(lParam));
        // A wrapped child may supply its own brush; otherwise the colour is chosen to match the
        // frame picture behind it.
        if (HBRUSH brush = child != nullptr ? child->ColorRequest(reinterpret_cast<HDC>(wParam)) : nullptr)
            return reinterpret_cast<LRESULT>(brush);
        return ChildColorOverPicture(msg, wParam, lParam);
    }
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        // An owner-drawn static gets a transparent background before the message goes on to the
        // base handling.
        if (item != nullptr && item->CtlType == ODT_STATIC)
            SetBkMode(item->hDC, TRANSPARENT);
        break;
    }
    case kDialogChildrenMade:
    case kDialogLayoutChanged: {
        const LRESULT result = TacScrollWnd::SkinWndProc(msg, wParam, lParam);
        // The new children are wrapped after the base handling has made them, and a layout change
        // also repaints the frame.
        if (provider_ != nullptr && IsWindow(Handle()))
            provider_->WrapChildren(Handle());
        if (msg == kDialogLayoutChanged && IsWindow(Handle()))
            RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME);
        return result;
    }
    case SM_ALPHACMD: {
        bool handled = false;
        const LRESULT result = OnSkinCommand(wParam, lParam, handled);
        if (handled)
            return result;
        break;
    }
    default: break;
    }
    return TacScrollWnd::SkinWndProc(msg, wParam, lParam);
}

}  // namespace taramel
