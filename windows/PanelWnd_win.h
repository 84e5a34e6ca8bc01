// The wrapper of a framework panel named among the controls to adopt: the
// section its bevels ask for over its parent's picture, its caption centred
// inside the bevels. Its children paint themselves over it.
#pragma once

#include "windows/MainWnd_win.h"

namespace taramel {

class TCustomPanel;

class TacPanelWnd : public TacMainWnd {
public:
    TacPanelWnd(HWND window, TsCommonData* skinData);

protected:
    LRESULT SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    TCustomPanel* Panel() const;
    // The section and caption into the cache, then to `dc` around the
    // visible child windows.
    void Paint(HDC dc);
};

}  // namespace taramel
