#include "windows/MenuWnd_win.h"

#include <algorithm>
#include <vector>

#include "engine/ControlPaint_win.h"
#include "engine/SkinCommand_win.h"
#include "engine/SkinManager_win.h"
#include "framework/Handles.h"
#include "render/Bitmap_win.h"

namespace taramel {

namespace {

// Never freed: popups may still close while statics go at the program's end.
std::vector<TacWrapperPtr>& Popups()
{
    static auto* popups = new std::vector<TacWrapperPtr>;
    return *popups;
}

// The client area's rectangle in window coordinates.
RECT ClientInWindow(HWND window)
{
    RECT wr{}, client{};
    GetWindowRect(window, &wr);
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    OffsetRect(&client, -wr.left, -wr.top);
    return client;
}

}  // namespace

TacMnuWnd::TacMnuWnd(HWND window, const char* section) : TacScrollWnd(window, nullptr, section) {}

TBitmap* TacMnuWnd::PainterPicture()
{
    TsSkinManager* manager = SkinManager();
    if (manager == nullptr)
        return nullptr;
    RefreshGeometry();
    TBitmap* picture = manager->SkinableMenus().PopupPicture(Handle());
    return picture != nullptr && picture->Width() == WndSize.cx && picture->Height() == WndSize.cy ? picture : nullptr;
}

TBitmap* TacMnuWnd::Picture()
{
    if (TBitmap* picture = PainterPicture())
        return picture;
    if (WndSize.cx <= 0 || WndSize.cy <= 0 || SkinData().SectionIndex < 0)
        return nullptr;
    TBitmap& cache = PrepareCache();
    if (SkinData().CacheDirty || !SkinLookApplied) {
        PaintControlSection(SkinData(), BgCache{nullptr, 0, 0, SkinData().GetBackgroundColor(false, Handle()), false},
                            true, cache, TRect{0, 0, WndSize.cx, WndSize.cy}, 0);
        SkinData().CacheDirty = false;
        SkinLookApplied = true;
    }
    return &cache;
}

void TacMnuWnd::PaintFrame()
{
    TBitmap* picture = Picture();
    if (picture == nullptr)
        return;
    const RECT client = ClientInWindow(Handle());
    TWindowDC dc(Handle(), true);
    if (dc.Get() == nullptr)
        return;
    const int saved = SaveDC(dc.Get());
    ExcludeClipRect(dc.Get(), client.left, client.top, client.right, client.bottom);
    CopyBitmapToDC(*picture, dc.Get(), RECT{0, 0, WndSize.cx, WndSize.cy}, 0, 0);
    RestoreDC(dc.Get(), saved);
}

void TacMnuWnd::PaintInnerBorder()
{
    TsSkinManager* manager = SkinManager();
    const RECT client = ClientInWindow(Handle());
    RefreshGeometry();
    // A window with a frame of its own has its border painted there.
    if (manager == nullptr || client.left > 0 || client.top > 0 || client.right < WndSize.cx ||
        client.bottom < WndSize.cy)
        return;
    const int width = manager->SkinableMenus().MeasuredSkinBorderWidth();
    TBitmap* picture = Picture();
    if (width <= 0 || picture == nullptr)
        return;
    // The system draws its own border inside the client area: the skin's
    // is laid over it.
    TWindowDC dc(Handle(), true);
    if (dc.Get() == nullptr)
        return;
    const int saved = SaveDC(dc.Get());
    ExcludeClipRect(dc.Get(), width, width, WndSize.cx - width, WndSize.cy - width);
    CopyBitmapToDC(*picture, dc.Get(), RECT{0, 0, WndSize.cx, WndSize.cy}, 0, 0);
    RestoreDC(dc.Get(), saved);
}

void TacMnuWnd::PaintClient(HDC dc)
{
    TBitmap* picture = PainterPicture();
    if (picture == nullptr)
        return;
    // The client area starts inside the border: the picture from there.
    const RECT client = ClientInWindow(Handle());
    CopyBitmapToDC(*picture, dc, RECT{0, 0, client.right - client.left, client.bottom - client.top}, client.left,
                   client.top);
}

void TacMnuWnd::Gone()
{
    HWND window = Handle();
    if (TsSkinManager* manager = SkinManager())
        manager->SkinableMenus().PopupWindowGone(window);
    auto& popups = Popups();
    auto self = std::find_if(popups.begin(), popups.end(), [&](const TacWrapperPtr& p) { return p.get() == this; });
    if (self == popups.end())
        return;
    // Freed when this message is done; nothing of it is used after.
    TacWrapperPtr mine = std::move(*self);
    popups.erase(self);
    mine.reset();
    // The popups still open draw their frames again (the one that closed
    // may have lain over them).
    for (const TacWrapperPtr& other : popups)
        if (auto* menu = dynamic_cast<TacMnuWnd*>(other.get()); menu != nullptr && !menu->Detached())
            RedrawWindow(menu->Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
    if (popups.empty())
        popups.shrink_to_fit();
}

LRESULT TacMnuWnd::SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The base lets the window go on its destruction: the wrapper leaves
    // then (it sees nothing later).
    if (msg == WM_DESTROY || msg == WM_NCDESTROY) {
        const LRESULT result = TacScrollWnd::SkinWndProc(msg, wParam, lParam);
        Gone();
        return result;
    }
    if (!SkinActive() || SkinData().SectionIndex < 0)
        return TacScrollWnd::SkinWndProc(msg, wParam, lParam);
    switch (msg) {
    case WM_NCPAINT:
        if (IsWindowVisible(Handle()))
            PaintFrame();
        return 0;
    case WM_PAINT:
        if (wParam == 0 && PainterPicture() == nullptr) {
            const LRESULT result = TacScrollWnd::SkinWndProc(msg, wParam, lParam);
            PaintInnerBorder();
            return result;
        }
        break;
    case WM_ERASEBKGND:
        // The items cover the rest; where the painter has no picture the
        // system paints the menu itself.
        if (wParam != 0 && PainterPicture() != nullptr) {
            PaintClient(reinterpret_cast<HDC>(wParam));
            return 1;
        }
        break;
    case SM_ALPHACMD:
        switch (SkinCommandOf(wParam)) {
        case CMD_MENU_BORDER:
            borderDrawn_ = IsWindowVisible(Handle()) != FALSE;
            return 1;
        case CMD_SET_UPDATING:
            return borderDrawn_ ? 1 : 0;
        default:
            break;
        }
        break;
    default:
        break;
    }
    return TacScrollWnd::SkinWndProc(msg, wParam, lParam);
}

void AddPopupWrapper(HWND window)
{
    auto wrapper = std::make_unique<TacMnuWnd>(window);
    wrapper->Attach();
    if (!wrapper->Detached())
        Popups().emplace_back(wrapper.release());
}

void ClearPopupWrappers()
{
    // Taken out first: a wrapper's window may answer while it is let go.
    std::vector<TacWrapperPtr> popups;
    popups.swap(Popups());
    popups.clear();
}

std::size_t OpenPopupWrappers()
{
    return Popups().size();
}

}  // namespace taramel
