// The wrapper of a standard tab control: the page's frame from the
// control's section ("PAGECONTROL"), each tab from the section of its side
// ("TABTOP", "TABBOTTOM", "TABLEFT", "TABRIGHT") in its state, over the
// parent's picture. Selecting, keys and notifications stay the control's.
#pragma once

#include <vector>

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

// A page of a page control: a window over the control's page that shows
// the control's picture through itself, so that the page's children stand
// on the skinned page.
class TacPageWnd : public TacMainWnd {
public:
    explicit TacPageWnd(HWND window);

protected:
    LRESULT SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint(HDC dc);
};

// A tab control of another framework that holds its pages as child windows:
// drawn as a tab control, each page wrapped (TacPageWnd) while the skin is
// on, pages added later included.
class TacPageControlWnd : public TacTabControlWnd {
public:
    TacPageControlWnd(HWND window, TsCommonData* skinData, const char* section = "PAGECONTROL");

    // How many pages are wrapped now.
    std::size_t WrappedPages() const { return pages_.size(); }

protected:
    void RestoreStandardLook() override;
    LRESULT SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void WrapPages();
    std::vector<TacWrapperPtr> pages_;
};

}  // namespace taramel
