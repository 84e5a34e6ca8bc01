// What the screen shows at a window's place while the window is being
// shown: a picture before and after each message that may paint it, for
// tests that want a window to appear in one finished step.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/PixelCanvas.h"

namespace taramel::testsupport {

// What the screen shows at a rectangle.
inline std::vector<COLORREF> ScreenAt(const RECT& r)
{
    TPixelCanvas canvas(r.right - r.left, r.bottom - r.top);
    HDC screen = GetDC(nullptr);
    BitBlt(canvas.Dc(), 0, 0, r.right - r.left, r.bottom - r.top, screen, r.left, r.top, SRCCOPY);
    ReleaseDC(nullptr, screen);
    return canvas.Pixels();
}

// Where two pictures of `width` differ: the count and the bounding box.
inline std::string Difference(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b, int width)
{
    int n = 0, left = width, top = 1 << 30, right = -1, bottom = -1;
    char first[64] = "";
    for (std::size_t k = 0; k < a.size() && k < b.size(); ++k)
        if (a[k] != b[k]) {
            const int x = static_cast<int>(k) % width, y = static_cast<int>(k) / width;
            if (n == 0)
                std::snprintf(first, sizeof first, "; first at (%d,%d): %06lx, not %06lx", x, y,
                              static_cast<unsigned long>(a[k]), static_cast<unsigned long>(b[k]));
            ++n;
            left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
        }
    return std::to_string(n) + " pixels differ, within (" + std::to_string(left) + "," + std::to_string(top) +
           ")-(" + std::to_string(right) + "," + std::to_string(bottom) + ")" + first;
}

// The part `r` of a picture of the whole screen.
inline std::vector<COLORREF> Crop(const std::vector<COLORREF>& screen, int screenWidth, const RECT& r)
{
    std::vector<COLORREF> part;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            part.push_back(screen.at(static_cast<std::size_t>(y) * screenWidth + x));
    return part;
}

// The pictures of `window`'s place taken while `show` runs. The place is
// read again at each message (a window is placed as it is first shown);
// pictures taken where the window no longer is are dropped.
class TShowWatch {
public:
    std::vector<std::vector<COLORREF>> Pictures;
    // For each picture: the message, and whether it was taken after it.
    std::vector<std::pair<UINT, bool>> Moments;
    RECT Place{};

    void Run(HWND window, const std::function<void()>& show)
    {
        GetWindowRect(window, &Place);
        current() = this;
        SetWindowSubclass(window, Watch, 1, 0);
        show();
        RemoveWindowSubclass(window, Watch, 1);
        current() = nullptr;
    }

private:
    static TShowWatch*& current()
    {
        static TShowWatch* watch = nullptr;
        return watch;
    }
    static LRESULT CALLBACK Watch(HWND w, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
    {
        const bool paint = msg == WM_NCPAINT || msg == WM_ERASEBKGND || msg == WM_PAINT || msg == WM_NCACTIVATE ||
                           msg == WM_SHOWWINDOW || msg == WM_WINDOWPOSCHANGED;
        TShowWatch* watch = current();
        if (paint && watch != nullptr)
            watch->Take(w, msg, false);
        const LRESULT result = DefSubclassProc(w, msg, wParam, lParam);
        if (paint && watch != nullptr)
            watch->Take(w, msg, true);
        return result;
    }
    void Take(HWND w, UINT msg, bool after)
    {
        RECT now;
        GetWindowRect(w, &now);
        if (!EqualRect(&now, &Place)) {
            Pictures.clear();
            Moments.clear();
        }
        Place = now;
        Pictures.push_back(ScreenAt(Place));
        Moments.emplace_back(msg, after);
    }
};

}  // namespace taramel::testsupport
