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

// A framework panel inside a standard dialog (window class "TPanel" or
// "TSilentPaintPanel"): a plain framework panel takes the "CHECKBOX" look
// with the skin's form colour as its own while the skin is on; any other
// panel class the "GROUPBOX" look. The section is painted behind the panel
// and around its edge; the panel paints its own content 6 pixels inside.
class TacDlgPanelWnd : public TacMainWnd {
public:
    TacDlgPanelWnd(HWND window, TsCommonData* skinData);

    // How far inside its edges the panel's own content is drawn.
    static constexpr int kContentInset = 6;

protected:
    void KeepStandardLook() override;
    void RestoreStandardLook() override;
    LRESULT SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    // The framework panel behind the window, when it is a plain one.
    TCustomPanel* PlainPanel() const;
    // The panel's colour made the skin's form colour.
    void TakeFormColor();
    void PaintBackground(HDC dc);
    void PaintBorder();
    // Background, then the panel's own content inside it.
    void PaintAll(HDC dc);
    bool erased_ = false;
    TColor savedColor_ = clNone;
    bool savedParentColor_ = false;
    bool colorKept_ = false;
};

}  // namespace taramel
