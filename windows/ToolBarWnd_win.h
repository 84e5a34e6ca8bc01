// The wrapper of a standard tool bar: the bar from its section ("BAR" for a
// wrapping bar, else the see-through "CHECKBOX"), each button from
// "TOOLBUTTON" in its state (hot, pressed or checked), its image from the
// bar's own image lists and its text over it. Clicks, hot tracking and
// notifications stay the bar's.
#pragma once

#include "windows/MainWnd_win.h"

namespace taramel {

class TacToolBarWnd : public TacMainWnd {
public:
    TacToolBarWnd(HWND window, TsCommonData* skinData, const char* section = "CHECKBOX");

    // A button's state by its index: 2 pressed or checked, 1 hot, 0
    // otherwise; -1 for a separator or a hidden button.
    int ButtonState(int index) const;

protected:
    LRESULT SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint(HDC dc);
    void PaintButton(TBitmap& cache, const TBitmap& bar, HDC cacheDC, int index);
};

// The tool bar of another framework, on a standard tool bar window: drawn
// as a tool bar, in "TOOLBAR".
class TacToolBarVCLWnd : public TacToolBarWnd {
public:
    TacToolBarVCLWnd(HWND window, TsCommonData* skinData, const char* section = "TOOLBAR")
        : TacToolBarWnd(window, skinData, section)
    {
    }
};

}  // namespace taramel
