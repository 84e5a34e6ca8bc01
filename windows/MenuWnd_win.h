// The wrapper of a popup menu window. The hook wraps every popup menu window
// as it is created (while the skin paints popups and the desktop composes
// no shadows of its own); the menu painter draws the items and hands the
// wrapper the picture it built for the popup. The wrapper paints the
// window's border and background from that picture, or from the menu
// section when the painter has none (menus the program does not draw, such
// as an edit's own), and tells the painter when its window goes.
#pragma once

#include <cstddef>

#include "windows/ScrollWnd_win.h"

namespace taramel {

class TacMnuWnd : public TacScrollWnd {
public:
    explicit TacMnuWnd(HWND window, const char* section = "MAINMENU");

    // Whether the menu painter has drawn the border (it tells the wrapper
    // once it has shaped the visible window).
    bool BorderDrawn() const { return borderDrawn_; }

protected:
    LRESULT SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    // The painter's picture of this popup when it has the window's size.
    TBitmap* PainterPicture();
    // The picture the window is painted from: the painter's, else the menu
    // section painted into the cache; null without either.
    TBitmap* Picture();
    void PaintFrame();
    void PaintClient(HDC dc);
    // A menu the system draws whole, border included, inside its client
    // area: the skin's border over the system's.
    void PaintInnerBorder();
    void Gone();
    bool borderDrawn_ = false;
};

// The popup wrappers the hook keeps, one per open popup menu window: a
// popup leaves (and is freed) when its window is destroyed.
void AddPopupWrapper(HWND window);
void ClearPopupWrappers();
std::size_t OpenPopupWrappers();

}  // namespace taramel
