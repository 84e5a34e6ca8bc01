// The wrapper of a standard tab control: the page's frame from the
// control's section ("PAGECONTROL"), each tab from the section of its side
// ("TABTOP", "TABBOTTOM", "TABLEFT", "TABRIGHT") in its state, over the
// parent's picture. Selecting, keys and notifications stay the control's.
#pragma once

#include "windows/MainWnd_win.h"

namespace taramel {

class TacTabControlWnd : public TacMainWnd {
public:
    TacTabControlWnd(HWND window, TsCommonData* skinData, const char* section = "PAGECONTROL");

    // A tab's state: 2 selected, 1 under the mouse, 0 otherwise.
    int TabState(int index) const;

protected:
    LRESULT SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint(HDC dc);
    void PaintTab(TBitmap& cache, const BgCache& bg, int index, HDC cacheDC);
    // The side the tabs stand on (one of the tab-side indexes).
    int Side() const;
    int TabAt(LPARAM clientPoint) const;
    int hot_ = -1;
};

}  // namespace taramel
