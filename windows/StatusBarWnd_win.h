// The wrapper of a status bar of the framework's (or any status bar window):
// painted from the "STATUSBAR" section with the skin's panel frames or
// dividers, the panel texts and the skin's size grip, by the same painter
// as our own skinned status bar. The bar itself keeps its parts, texts and
// grip; the wrapper reads them from it at every paint.
#pragma once

#include "controls/SkinnedStatusBar.h"
#include "windows/MainWnd_win.h"

namespace taramel {

class TacStatusBarWnd : public TacMainWnd {
public:
    TacStatusBarWnd(HWND window, TsCommonData* skinData) : TacMainWnd(window, skinData, "STATUSBAR") {}

    // What the bar shows now: its parts and their texts (the alignments of
    // a framework bar's panels), or its simple text, and its grip.
    StatusBarContent Content() const;

protected:
    LRESULT SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint(HDC dc);
};

}  // namespace taramel
