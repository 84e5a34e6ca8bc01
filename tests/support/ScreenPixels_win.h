// What the tests of real windows read back: the pixels a window shows on the
// screen (BitBlt from its own DC: PrintWindow draws black under wine), and
// the process's counts of handles and GUI objects, to see that nothing leaks.
#pragma once

#include <windows.h>

#include <cstddef>
#include <vector>

#include "tests/support/PixelCanvas.h"

namespace taramel::testsupport {

// The pixels of a window, frame and all, as its own DC shows them.
class TScreenPixels {
public:
    explicit TScreenPixels(HWND window)
    {
        RECT r;
        GetWindowRect(window, &r);
        width_ = r.right - r.left;
        height_ = r.bottom - r.top;
        TPixelCanvas canvas(width_, height_);
        HDC dc = GetWindowDC(window);
        BitBlt(canvas.Dc(), 0, 0, width_, height_, dc, 0, 0, SRCCOPY);
        ReleaseDC(window, dc);
        pixels_ = canvas.Pixels();
    }
    COLORREF At(int x, int y) const { return pixels_.at(static_cast<std::size_t>(y * width_ + x)); }
    int Count(COLORREF c) const
    {
        int n = 0;
        for (COLORREF p : pixels_)
            n += p == c ? 1 : 0;
        return n;
    }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    int width_ = 0, height_ = 0;
    std::vector<COLORREF> pixels_;
};

// Counted handles and GUI objects of the process.
struct TObjectCounts {
    DWORD handles = 0, gdi = 0, user = 0;
    static TObjectCounts Take()
    {
        TObjectCounts c;
        GetProcessHandleCount(GetCurrentProcess(), &c.handles);
        c.gdi = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
        c.user = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
        return c;
    }
};

}  // namespace taramel::testsupport
