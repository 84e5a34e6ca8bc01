/*
 * Ties a wrapper object to a window and runs the window's messages through it. Attach links the
 * two with a window property and a comctl32 subclass, switches off visual styles and saves the
 * standard look; Detach undoes these and restores the look. Each message goes SubclassProc → the
 * virtual SkinWndProc → CallPrevWndProc. callDepth_ counts the wrapper's running calls, so a
 * Dispose issued during a message defers the delete until the outermost call returns. Paint
 * helpers share the skin data's cache bitmap and the geometry that RefreshGeometry reads, so
 * painting code refreshes the geometry before sizing the cache, reading the parent's background
 * and copying the cache out.
 */
#include "windows/MainWnd_win.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "engine/ControlPaint_win.h"
#include "engine/GlowWindows_win.h"
#include "engine/SkinCommand_win.h"
#include "engine/SkinDelivery_win.h"
#include "engine/SkinManager_win.h"
#include "framework/Application.h"
#include "framework/Unicode.h"
#include "paint/SectionPaint_win.h"
#include "render/Bitmap_win.h"
#include "render/SysColors.h"

namespace taramel {

namespace {

// The property that ties a window to its wrapper while the wrapper holds it.
constexpr const wchar_t* kWrapperProperty = L"ACSBSC";
// Our subclass among the window's others (the menu painter has its own id).
constexpr UINT_PTR kWrapperSubclassId = 0x41435342;

using SetWindowThemeFn = HRESULT(WINAPI*)(HWND, LPCWSTR, LPCWSTR);

// The theming library is looked up once; a system without it (or without
// visual styles) simply has nothing to switch off.
SetWindowThemeFn SetWindowThemeFunction()
{
    // Looked up on first call only. The library is never freed, so the pointer stays valid; it is
    // null when the library or the export is missing.
    static const SetWindowThemeFn fn = [] {
        HMODULE library = LoadLibraryW(L"UXTHEME.DLL");
        return library == nullptr
                   ? nullptr
                   : reinterpret_cast<SetWindowThemeFn>(
                         reinterpret_cast<void*>(GetProcAddress(library, "SetWindowTheme")));
    }();
    return fn;
}

}  // namespace

TacMainWnd::TacMainWnd(HWND window, TsCommonData* skinData, const char* section) : handle_(window)
{
    // Without skin data from an owner, the wrapper makes and owns its own.
    if (skinData == nullptr) {
        ownSkinData_ = std::make_unique<TsCommonData>(nullptr, TControlClass::AdapterItem);
        skinData = ownSkinData_.get();
    }
    skinData_ = skinData;
    // A section given by the owner wins over the wrapper kind's own.
    if (section != nullptr && *section != 0 && skinData_->SkinSection().empty())
        skinData_->SetSkinSection(section);
}

TacMainWnd::~TacMainWnd()
{
    // Never leave a live window on a freed wrapper, whoever frees it.
    if (!detached_ && IsWindow(handle_))
        Detach(false);
}

void TacMainWnd::Dispose()
{
    // callDepth_ 0 means no message is running through this wrapper, so it can be deleted now.
    // Otherwise it is detached at once and SubclassProc deletes it when its outermost call
    // returns. For example, a Dispose made inside a WM_COMMAND at depth 1 is deleted on the way
    // back to depth 0.
    if (callDepth_ == 0) {
        // Let go while the whole wrapper is still here: from the base's
        // destructor the kind's own restoring would no longer run.
        if (!detached_ && IsWindow(handle_))
            LetGo();
        delete this;
        return;
    }
    if (!detached_ && IsWindow(handle_))
        Detach(false);
    // The owner's skin state may go with the wrapper: what is left of the
    // message runs on one of the wrapper's own.
    if (!ownSkinData_) {
        ownSkinData_ = std::make_unique<TsCommonData>(nullptr, TControlClass::AdapterItem);
        skinData_ = ownSkinData_.get();
    }
    disposePending_ = true;
}

TsSkinManager* TacMainWnd::SkinManager() const
{
    return skinData_->SkinManager();
}

TacMainWnd* TacMainWnd::FromWindow(HWND window)
{
    // A window without a wrapper has no property, so the lookup gives null.
    return window == nullptr ? nullptr : static_cast<TacMainWnd*>(GetPropW(window, kWrapperProperty));
}

void TacMainWnd::Attach()
{
    // Does nothing when already attached or when the window is gone.
    if (!detached_ || !IsWindow(handle_))
        return;
    if (SetWindowThemeFn setTheme = SetWindowThemeFunction(); setTheme != nullptr && skinData_->SkinSection() != "DIALOG") {
        // Blank theme names switch visual styles off for this window. The "DIALOG" section keeps
        // them.
        setTheme(handle_, L" ", L" ");
        themeOff_ = true;
    }
    skinData_->UpdateIndexes();
    // The indexes are updated first, and the standard look is saved before any skin look is
    // applied.
    KeepStandardLook();
    SkinLookApplied = false;
    ReadCaption();
    // The property is set before the subclass, so FromWindow finds the wrapper by the first
    // message routed to it.
    SetPropW(handle_, kWrapperProperty, this);
    detached_ = false;
    // subclassed_ records success so Detach removes only what was installed.
    subclassed_ = SetWindowSubclass(handle_, SubclassProc, kWrapperSubclassId, reinterpret_cast<DWORD_PTR>(this)) != FALSE;
}

void TacMainWnd::Detach(bool frameChanged)
{
    if (detached_)
        return;
    // Set first: a re-entrant Detach returns at once, and SubclassProc passes messages straight
    // through from here on.
    detached_ = true;
    // Only our own link leaves the window's chain: a subclass installed
    // after ours stays where it is.
    if (subclassed_)
        RemoveWindowSubclass(handle_, SubclassProc, kWrapperSubclassId);
    subclassed_ = false;
    // A hot look must not outlive the wrapper that shows it.
    if (IsHotWindow())
        SkinManager()->SetHotWindow(nullptr);
    // Removed only if it still points here, so another wrapper's link is left alone.
    if (GetPropW(handle_, kWrapperProperty) == this)
        RemovePropW(handle_, kWrapperProperty);
    RestoreStandardLook();
    if (themeOff_) {
        if (SetWindowThemeFn setTheme = SetWindowThemeFunction(); setTheme != nullptr && IsWindow(handle_))
            setTheme(handle_, nullptr, nullptr);
        themeOff_ = false;
    }
    if (IsWindow(handle_) && IsWindowVisible(handle_)) {
        // SWP_FRAMECHANGED makes the window recalculate its frame. Otherwise only the frame is
        // repainted (wParam 1: the whole region), then the client area.
        if (frameChanged)
            SetWindowPos(handle_, nullptr, 0, 0, 0, 0,
                         SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        else
            SendMessageW(handle_, WM_NCPAINT, 1, 0);
        InvalidateRect(handle_, nullptr, TRUE);
    }
}

void TacMainWnd::RefreshGeometry()
{
    // WndRect is in screen coordinates.
    GetWindowRect(handle_, &WndRect);
    WndSize = {WndRect.right - WndRect.left, WndRect.bottom - WndRect.top};
    ParentWnd = GetParent(handle_);
    WndPos = {WndRect.left, WndRect.top};
    if (ParentWnd != nullptr) {
        GetWindowRect(ParentWnd, &ParentRect);
        // WndPos becomes the window's top-left in its parent's client coordinates. Without a
        // parent it stays in screen coordinates and ParentRect is empty.
        ScreenToClient(ParentWnd, &WndPos);
    } else {
        ParentRect = RECT{};
    }
}

void TacMainWnd::ReadCaption()
{
    const int length = GetWindowTextLengthW(handle_);
    // One more slot for the terminator. Using the count actually read means a failed read leaves
    // an empty caption.
    std::vector<wchar_t> text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
    const int read = GetWindowTextW(handle_, text.data(), static_cast<int>(text.size()));
    caption_.assign(text.data(), static_cast<std::size_t>(read > 0 ? read : 0));
}

bool TacMainWnd::SkinActive() const
{
    TsSkinManager* manager = SkinManager();
    // A skin counts only when there is a manager, it is active and its skin is ready.
    return manager != nullptr && manager->Active() && manager->SkinReady();
}

LRESULT TacMainWnd::CallPrevWndProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The message goes to the next procedure in the window's subclass chain.
    return DefSubclassProc(handle_, msg, wParam, lParam);
}

LRESULT TacMainWnd::CallPrevWithoutRedraw(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Switching drawing back on shows a hidden window: only visible windows
    // are bracketed.
    const bool visible = IsWindowVisible(handle_) != FALSE;
    if (visible)
        CallPrevWndProc(WM_SETREDRAW, FALSE, 0);
    const LRESULT result = CallPrevWndProc(msg, wParam, lParam);
    if (visible) {
        CallPrevWndProc(WM_SETREDRAW, TRUE, 0);
        Repaint();
    }
    return result;
}

void TacMainWnd::Repaint()
{
    // The cache is marked for rebuilding. Updating is cleared so UpdatingNow does not hold back
    // the forced paint.
    skinData_->CacheDirty = true;
    skinData_->Updating = false;
    if (IsWindowVisible(handle_))
        RedrawWindow(handle_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
}

bool TacMainWnd::UpdatingNow()
{
    if (skinData_->Updating)
        return true;
    // The window counts as updating when its own flag is set, or when a visible parent answers
    // CMD_IS_UPDATING with 1.
    return ParentWnd != nullptr && SendMessageW(ParentWnd, SM_ALPHACMD, MakeSkinWParam(CMD_IS_UPDATING), 0) == 1 &&
           IsWindowVisible(ParentWnd);
}

namespace {

// The colour an unskinned window paints its background with: its class
// brush (a system colour or a solid brush), the dialog face otherwise.
TColor UnskinnedBackground(HWND window)
{
    const auto brush = static_cast<ULONG_PTR>(GetClassLongPtrW(window, GCLP_HBRBACKGROUND));
    // Class brush values from 1 to COLOR_MENUBAR+1 are a system colour index plus one. For
    // example, COLOR_WINDOW+1 reads GetSysColor(COLOR_WINDOW).
    if (brush != 0 && brush <= COLOR_MENUBAR + 1)
        return static_cast<TColor>(GetSysColor(static_cast<int>(brush) - 1));
    LOGBRUSH lb{};
    // A real brush gives its colour only when it is solid. Hatched, pattern and absent brushes
    // fall to the button face.
    if (brush != 0 && GetObjectW(reinterpret_cast<HBRUSH>(brush), sizeof(lb), &lb) == sizeof(lb) &&
        lb.lbStyle == BS_SOLID)
        return static_cast<TColor>(lb.lbColor);
    return static_cast<TColor>(GetSysColor(COLOR_BTNFACE));
}

}  // namespace

BgCache TacMainWnd::ParentBackground()
{
    BackgroundInfo info;
    // Without a parent the window's own class colour is used. A parent that answers nothing gives
    // its own class colour.
    if (ParentWnd == nullptr)
        return BgCache{nullptr, 0, 0, UnskinnedBackground(handle_), false};
    if (RequestParentBackgroundByHandle(info, ParentWnd, false) == 0)
        return BgCache{nullptr, 0, 0, UnskinnedBackground(ParentWnd), false};
    BgCache bg = BackgroundToCache(info);
    // A parent picture is shifted by the window's place in the parent. For example, a window at
    // (20,40) reads the parent's picture from (20,40).
    return bg.HasBitmap ? Offset(bg, WndPos.x, WndPos.y) : bg;
}

TBitmap& TacMainWnd::PrepareCache()
{
    // The cache lives in the skin data, so every user of the same data shares one bitmap. It is
    // made on first use, kept 24-bit and sized to the window.
    if (!skinData_->CacheBmp)
        skinData_->CacheBmp = std::make_unique<TBitmap>(0, 0, TPixelFormat::pf24bit);
    TBitmap& cache = *skinData_->CacheBmp;
    if (cache.PixelFormat() != TPixelFormat::pf24bit)
        cache.SetPixelFormat(TPixelFormat::pf24bit);
    if (cache.Width() != WndSize.cx || cache.Height() != WndSize.cy)
        cache.SetSize(std::max<int>(0, WndSize.cx), std::max<int>(0, WndSize.cy));
    return cache;
}

void TacMainWnd::CopyCacheTo(HDC dc)
{
    // Nothing is copied without a cache or with an empty one.
    if (skinData_->CacheBmp && !skinData_->CacheBmp->Empty())
        CopyBitmapToDC(*skinData_->CacheBmp, dc, RECT{0, 0, WndSize.cx, WndSize.cy}, 0, 0);
}

LRESULT TacMainWnd::AnswerPaint(WPARAM dc, const std::function<void(HDC)>& paint)
{
    // A DC in wParam (as WM_PRINT forwards it) is painted straight into, without BeginPaint.
    if (dc != 0) {
        paint(reinterpret_cast<HDC>(dc));
        return 0;
    }
    PAINTSTRUCT ps;
    // BeginPaint validates the update region even when painting is skipped during an update.
    if (HDC target = BeginPaint(handle_, &ps)) {
        RefreshGeometry();
        if (!UpdatingNow())
            paint(target);
        EndPaint(handle_, &ps);
    }
    return 0;
}

bool TacMainWnd::AnswerPaintMessage(UINT msg, WPARAM wParam, bool ownsFrame, LRESULT& result,
                                    const std::function<void(HDC)>& paint)
{
    switch (msg) {
    case WM_PAINT:
        result = AnswerPaint(wParam, paint);
        return true;
    case WM_PRINT:
    case WM_PRINTCLIENT:
        // With no DC nothing is painted, but the message still counts as answered.
        if (wParam != 0)
            paint(reinterpret_cast<HDC>(wParam));
        result = 0;
        return true;
    case WM_NCPAINT:
        // A window whose frame is not ours keeps its own frame painting.
        if (!ownsFrame)
            return false;
        result = 1;
        return true;
    case WM_ERASEBKGND:
        // The paint covers the whole window, so the window's own erase never runs.
        result = 1;
        return true;
    default:
        return false;
    }
}

bool TacMainWnd::AnswerBackgroundMessage(UINT msg, WPARAM wParam, LRESULT& result,
                                         const std::function<void(HDC)>& paint)
{
    switch (msg) {
    case WM_ERASEBKGND:
        // For windows whose background alone is ours, erasing paints it unless an update is
        // running; the result is 1 either way.
        if (wParam != 0 && !UpdatingNow())
            paint(reinterpret_cast<HDC>(wParam));
        result = 1;
        return true;
    case WM_PRINTCLIENT:
        if (wParam != 0)
            paint(reinterpret_cast<HDC>(wParam));
        result = 0;
        return true;
    default:
        return false;
    }
}

LRESULT TacMainWnd::ChildColorOverPicture(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The previous procedure's brush and colours stay. Only the transparent mode is added, so text
    // is drawn over the picture.
    const LRESULT brush = CallPrevWndProc(msg, wParam, lParam);
    SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
    return brush;
}

bool TacMainWnd::IsHotWindow() const
{
    TsSkinManager* manager = SkinManager();
    return manager != nullptr && manager->HotWindow() == handle_;
}

HFONT TacMainWnd::WindowFont() const
{
    // WM_GETFONT gives null while the window uses the system font; the stock GUI font stands in
    // then.
    if (auto font = reinterpret_cast<HFONT>(SendMessageW(handle_, WM_GETFONT, 0, 0)))
        return font;
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

std::string TacMainWnd::CaptionUtf8() const
{
    return Narrow(caption_);
}

bool TacMainWnd::HandleCommonCommand(WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    TsSkinManager* manager = SkinManager();
    // lParam carries the sending manager. New-skin, remove-skin and repaint commands act only when
    // it is this wrapper's own.
    const bool own = reinterpret_cast<TsSkinManager*>(lParam) == manager;
    result = 0;
    switch (SkinCommandOf(wParam)) {
    // A return of false lets the previous procedure see the command as well.
    case CMD_NEW_SKIN:
        if (own) {
            skinData_->UpdateIndexes();
            skinData_->CacheDirty = true;
            // Only direct children are told; each wrapped child forwards the command to its own
            // children.
            for (HWND child = GetWindow(handle_, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
                SendMessageW(child, SM_ALPHACMD, wParam, lParam);
        }
        return false;
    case CMD_REMOVE_SKIN:
        if (own)
            RestoreStandardLook();
        return false;
    case CMD_REPAINT:
        if (!own)
            return false;
        skinData_->UpdateIndexes();
        Repaint();
        return true;
    case CMD_END_PARENT_UPDATE:
        if (skinData_->Updating) {
            skinData_->Updating = false;
            RedrawWindow(handle_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
        }
        return true;
    case CMD_IS_SKINNED:
        result = 1;
        return true;
    case CMD_IS_UPDATING:
        result = skinData_->Updating ? 1 : 0;
        return true;
    case CMD_SET_UPDATING:
        skinData_->Updating = SkinArgOf(wParam) == 1;
        return true;
    case CMD_GET_BG_COLOR:
        // The previous procedure is asked first. A 0 from it gives the skin data's colour.
        result = CallPrevWndProc(SM_ALPHACMD, wParam, lParam);
        if (result == 0)
            result = static_cast<LRESULT>(skinData_->GetBackgroundColor(false, handle_));
        return true;
    case CMD_GET_BG_INFO:
        if (lParam != 0)
            skinData_->GetBackgroundInfo(*reinterpret_cast<BackgroundInfo*>(lParam), false, handle_);
        return true;
    case CMD_GET_APPLICATION:
        result = reinterpret_cast<LRESULT>(Application);
        return true;
    default:
        return false;
    }
}

LRESULT TacMainWnd::SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_DESTROY:
    case WM_NCDESTROY: {
        // The glow is hidden, the window handles its destruction with the wrapper still in place,
        // and then the wrapper detaches. The second of the two messages finds it already detached.
        if (skinData_->GlowID != -1)
            skinData_->HideGlow();
        const LRESULT result = CallPrevWndProc(msg, wParam, lParam);
        Detach(false);
        return result;
    }
    case WM_UPDATEUISTATE:
        // Swallowed: the message never reaches the window's previous procedure.
        return 0;
    case WM_SIZE:
        // The cache is marked for rebuilding, and the message goes on to normal handling.
        skinData_->CacheDirty = true;
        break;
    case WM_SETTEXT: {
        // The caption is re-read after the window has stored the new text.
        const LRESULT result = CallPrevWndProc(msg, wParam, lParam);
        ReadCaption();
        return result;
    }
    case WM_MOUSEMOVE:
        if (TsSkinManager* manager = SkinManager(); manager != nullptr && IsWindowEnabled(handle_) &&
                                                    manager->HotWindow() != handle_) {
            manager->SetHotWindow(handle_);
            // The hot look goes when the mouse leaves, however fast it
            // leaves and wherever it goes.
            TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, handle_, 0};
            TrackMouseEvent(&track);
        }
        break;
    case WM_MOUSELEAVE:
        if (TsSkinManager* manager = SkinManager(); manager != nullptr && manager->HotWindow() == handle_)
            manager->SetHotWindow(nullptr);
        break;
    case WM_PRINT:
        // This happens even without a skin: the DC travels in wParam, so the paint answer draws
        // into it.
        return SendMessageW(handle_, WM_PAINT, wParam, lParam);
    default:
        break;
    }
    // The cases above are handled whether or not a skin is on. Everything below needs an active
    // skin.
    if (!SkinActive())
        return CallPrevWndProc(msg, wParam, lParam);
    if (msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORLISTBOX || msg == WM_CTLCOLORSTATIC) {
        // A wrapped child with skin colours has its own answer.
        TacMainWnd* child = FromWindow(reinterpret_cast<HWND>(lParam));
        // lParam is the child asking. A wrapped child's brush answers; without one, the previous
        // procedure does.
        if (HBRUSH brush = child != nullptr ? child->ColorRequest(reinterpret_cast<HDC>(wParam)) : nullptr)
            return reinterpret_cast<LRESULT>(brush);
    }
    if (msg == SM_ALPHACMD) {
        LRESULT result = 0;
        if (HandleCommonCommand(wParam, lParam, result))
            return result;
    }
    return CallPrevWndProc(msg, wParam, lParam);
}

LRESULT CALLBACK TacMainWnd::SubclassProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                          DWORD_PTR refData)
{
    auto* self = reinterpret_cast<TacMainWnd*>(refData);
    // Once detached, messages pass straight through without being counted.
    if (self->detached_)
        return DefSubclassProc(window, msg, wParam, lParam);
    LRESULT result = 0;
    ++self->callDepth_;
    // No exception crosses the Windows callback. After one, the result stays 0.
    try {
        result = self->SkinWndProc(msg, wParam, lParam);
    } catch (...) {
        HandleCallbackException();
    }
    // Freed by its owner while it handled the message: gone now that no
    // call of its own is left.
    if (--self->callDepth_ == 0 && self->disposePending_)
        delete self;
    return result;
}

}  // namespace taramel
