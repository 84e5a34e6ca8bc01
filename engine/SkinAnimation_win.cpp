#include "engine/SkinAnimation_win.h"

#include <memory>
#include <vector>

#include "engine/SkinAnimation.h"
#include "base/ScopedFlag.h"
#include "framework/Application.h"
#include "render/Bitmap.h"
#include "render/Bitmap_win.h"
#include "render/MaskOps.h"
#include "skin/SkinState.h"

namespace taramel {
namespace {

constexpr wchar_t kOutputClass[] = L"TOutputWindow";
// A window's frame, background and client: children are printed one by one.
constexpr LPARAM kPrintAll = PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND;

FadeFrameObserver& Observer()
{
    // Made once and kept: skin changes may run while the program's last
    // forms are destroyed, after static objects are gone.
    static auto* observer = new FadeFrameObserver;
    return *observer;
}

// What the output window shows; it paints this again when asked.
TBitmap* shownPicture = nullptr;

void ShowPicture(HWND output, TBitmap& picture)
{
    shownPicture = &picture;
    HDC src = BitmapDC(picture);
    if (HDC dc = src != nullptr ? GetDC(output) : nullptr) {
        GdiFlush();
        BitBlt(dc, 0, 0, picture.Width(), picture.Height(), src, 0, 0, SRCCOPY);
        ReleaseDC(output, dc);
    }
}

LRESULT CALLBACK OutputWindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_ERASEBKGND: return 1;
    case WM_NCPAINT: return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        if (HDC dc = BeginPaint(window, &ps)) {
            HDC src = shownPicture != nullptr ? BitmapDC(*shownPicture) : nullptr;
            if (src != nullptr)
                BitBlt(dc, 0, 0, shownPicture->Width(), shownPicture->Height(), src, 0, 0, SRCCOPY);
            EndPaint(window, &ps);
        }
        return 0;
    }
    default: return DefWindowProcW(window, msg, wParam, lParam);
    }
}

ATOM RegisterOutputClass()
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = OutputWindowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.lpszClassName = kOutputClass;
    return RegisterClassExW(&wc);
}

// The window laid over the form while its new look is presented: borderless,
// owned by the application's window, topmost when the form is.
class TOutputWindow {
public:
    // `ownedByForm`: the form owns the cover, which then stays above it
    // whatever happens to the form's place among the windows.
    explicit TOutputWindow(HWND form, bool ownedByForm = false)
    {
        static const ATOM registered = RegisterOutputClass();
        (void)registered;
        RECT r;
        GetWindowRect(form, &r);
        const bool topmost = (GetWindowLongPtrW(form, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
        HWND owner = Application != nullptr && !ownedByForm ? Application->Handle() : nullptr;
        window_ = CreateWindowExW(topmost ? WS_EX_TOPMOST : 0, kOutputClass, L"acOutputWindow", WS_POPUP, r.left,
                                  r.top, r.right - r.left, r.bottom - r.top, owner != nullptr ? owner : form, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    }
    ~TOutputWindow()
    {
        if (window_ != nullptr)
            DestroyWindow(window_);
        shownPicture = nullptr;
    }
    TOutputWindow(const TOutputWindow&) = delete;
    TOutputWindow& operator=(const TOutputWindow&) = delete;

    HWND Handle() const { return window_; }
    // Takes the form's window region (a copy: each window owns its own).
    void TakeRegionOf(HWND form)
    {
        HRGN region = CreateRectRgn(0, 0, 0, 0);
        if (GetWindowRgn(form, region) == ERROR || SetWindowRgn(window_, region, FALSE) == 0)
            DeleteObject(region);
    }
    void Show()
    {
        SetWindowPos(window_, nullptr, 0, 0, 0, 0,
                     SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
    }

private:
    HWND window_ = nullptr;
};

// The form's size and place on the screen.
RECT ScreenRect(HWND window)
{
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

// What the screen shows at the form's place: its old look, as the form is
// frozen.
std::unique_ptr<TBitmap> Capture(HWND form)
{
    const RECT r = ScreenRect(form);
    auto picture = std::make_unique<TBitmap>(r.right - r.left, r.bottom - r.top, TPixelFormat::pf24bit);
    HDC dc = BitmapDC(*picture);
    HDC screen = dc != nullptr ? GetDC(nullptr) : nullptr;
    if (screen == nullptr)
        return nullptr;
    BitBlt(dc, 0, 0, picture->Width(), picture->Height(), screen, r.left, r.top, SRCCOPY);
    ReleaseDC(nullptr, screen);
    GdiFlush();
    return picture;
}

std::unique_ptr<TBitmap> Render(HWND form)
{
    const RECT r = ScreenRect(form);
    auto picture = std::make_unique<TBitmap>(r.right - r.left, r.bottom - r.top, TPixelFormat::pf24bit);
    HDC dc = BitmapDC(*picture);
    if (dc == nullptr)
        return nullptr;
    RenderWindow(dc, form);
    GdiFlush();
    return picture;
}

// A window's own visibility flag: a frozen form's children read as hidden
// to IsWindowVisible.
bool ShownByItself(HWND window)
{
    return (GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE) != 0;
}

void RenderChildren(HDC dc, HWND parent, POINT origin)
{
    // Bottom of the Z order first: what lies on top is painted last.
    for (HWND child = GetWindow(GetWindow(parent, GW_CHILD), GW_HWNDLAST); child != nullptr;
         child = GetWindow(child, GW_HWNDPREV)) {
        if (!ShownByItself(child))
            continue;
        RECT r = ScreenRect(child);
        const int saved = SaveDC(dc);
        const POINT at{r.left - origin.x, r.top - origin.y};
        SetViewportOrgEx(dc, at.x, at.y, nullptr);
        IntersectClipRect(dc, 0, 0, r.right - r.left, r.bottom - r.top);
        SendMessageW(child, WM_PRINT, reinterpret_cast<WPARAM>(dc), kPrintAll);
        RestoreDC(dc, saved);
        RenderChildren(dc, child, origin);
    }
}

void Unfreeze(HWND form)
{
    SkinChangeAnimation = false;
    SendMessageW(form, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(form, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// The frames of a fade from `before` to `after` on the output window, 8 ms
// apart. Pictures of two sizes (the form changed size between them) are not
// mixed: there is no fade.
void Fade(HWND output, const TBitmap& before, const TBitmap& after, unsigned time)
{
    const std::vector<int> weights = FadeWeights(time);
    if (weights.empty() || before.Width() != after.Width() || before.Height() != after.Height())
        return;
    // Mixed straight into the picture shown: its alpha byte is unused.
    TBitmap work(after.Width(), after.Height(), TPixelFormat::pf32bit);
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (i > 0)
            Sleep(kFadeStepMs);
        MixToBitmap32(work, before, after, weights[i]);
        ShowPicture(output, work);
        if (Observer())
            Observer()(output, weights[i]);
    }
}

// False when the cover or a picture could not be made (nothing was shown).
bool Present(HWND form, unsigned time)
{
    std::unique_ptr<TBitmap> before = Capture(form);
    TOutputWindow output(form);
    std::unique_ptr<TBitmap> after = output.Handle() != nullptr ? Render(form) : nullptr;
    // Without the cover or either picture the form is simply shown.
    if (!before || !after)
        return false;
    output.TakeRegionOf(form);
    ShowPicture(output.Handle(), *before);
    output.Show();
    Fade(output.Handle(), *before, *after, time);
    ShowPicture(output.Handle(), *after);
    if (Observer())
        Observer()(output.Handle(), -1);
    // The form takes its place under the cover, then the cover goes.
    Unfreeze(form);
    ShowWindow(output.Handle(), SW_HIDE);
    return true;
}

bool animating = false;

}  // namespace

void RenderWindow(HDC dc, HWND window)
{
    SendMessageW(window, WM_PRINT, reinterpret_cast<WPARAM>(dc), kPrintAll);
    const RECT r = ScreenRect(window);
    RenderChildren(dc, window, POINT{r.left, r.top});
}

void AnimateForm(HWND form, unsigned time)
{
    if (!IsWindow(form))
        return;
    bool shown = false;
    if (!animating) {
        TFlagScope running(animating);
        SkinChangeAnimation = true;
        shown = Present(form, time);
    }
    // Whatever stopped the presentation, the form ends unfrozen and whole.
    if (!shown)
        Unfreeze(form);
}

void PresentShownForm(HWND form, unsigned time, const std::function<void()>& show)
{
    if (animating || !IsWindow(form)) {
        show();
        return;
    }
    TFlagScope running(animating);
    // What the screen shows where the form is to appear, laid over that
    // place before the form is shown.
    std::unique_ptr<TBitmap> before = Capture(form);
    TOutputWindow output(form, true);
    if (!before || output.Handle() == nullptr) {
        show();
        return;
    }
    output.TakeRegionOf(form);
    ShowPicture(output.Handle(), *before);
    // Above everything while the form comes up: a form shown goes to the
    // top of the windows, over a cover that is not its own.
    SetWindowPos(output.Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // Shown and painted whole under the cover, then seen at once.
    show();
    if (!IsWindow(form))
        return;
    RedrawWindow(form, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    if (!FadeWeights(time).empty()) {
        SkinChangeAnimation = true;
        if (std::unique_ptr<TBitmap> after = Render(form)) {
            Fade(output.Handle(), *before, *after, time);
            ShowPicture(output.Handle(), *after);
        }
        SkinChangeAnimation = false;
    }
    if (Observer())
        Observer()(output.Handle(), -1);
    // A system that copies window pictures to the screen lazily does so when
    // the thread looks at its queue: the form's picture is on the screen
    // before the cover goes.
    MSG pending;
    PeekMessageW(&pending, nullptr, 0, 0, PM_NOREMOVE);
    ShowWindow(output.Handle(), SW_HIDE);
}

void SetFadeFrameObserver(FadeFrameObserver observer)
{
    Observer() = std::move(observer);
}

}  // namespace taramel
