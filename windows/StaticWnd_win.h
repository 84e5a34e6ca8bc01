// The wrappers of the windows that only show something: text and picture
// statics, group boxes, size grips and the see-through containers of nested
// dialog pages. They paint over their parent's picture, so that a dialog's
// children look like part of its skinned surface.
#pragma once

#include "windows/MainWnd_win.h"

namespace taramel {

class TacStaticWnd : public TacMainWnd {
public:
    TacStaticWnd(HWND window, TsCommonData* skinData) : TacMainWnd(window, skinData, "CHECKBOX") {}

    // The text flags a static's own styles ask for: alignment, no prefix,
    // no wrap, ellipses.
    static UINT TextFlags(unsigned style, unsigned exStyle);

protected:
    LRESULT SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    // Fills the cache over the parent's picture and draws the content.
    void Paint(HDC dc);
    virtual void PaintContent(HDC cacheDC);
    // Statics that take the focus or carry a sunken edge keep the system's
    // look.
    bool LeftToSystem() const;
};

// An icon or bitmap static: the picture it holds over the parent's.
class TacIconWnd : public TacStaticWnd {
public:
    using TacStaticWnd::TacStaticWnd;

protected:
    void PaintContent(HDC cacheDC) override;
};

// A link control: its text on the parent's picture, the links in the
// system's link colour and underlined. Clicks stay the control's own.
class TacLinkWnd : public TacStaticWnd {
public:
    using TacStaticWnd::TacStaticWnd;

protected:
    LRESULT SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void PaintContent(HDC cacheDC) override;
};

class TacGroupBoxWnd : public TacMainWnd {
public:
    TacGroupBoxWnd(HWND window, TsCommonData* skinData) : TacMainWnd(window, skinData, "GROUPBOX") {}

protected:
    LRESULT SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc);

private:
    // The caption's band in the frame's top line.
    TRect Band(HDC dc);
    // The area inside the frame, which the dialog under a group box paints.
    RECT Inner(const TRect& band) const;
};

// The size grip of a dialog: the skin's grip picture.
class TacSizerWnd : public TacMainWnd {
public:
    TacSizerWnd(HWND window, TsCommonData* skinData) : TacMainWnd(window, skinData, "CHECKBOX") {}

protected:
    LRESULT SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc);
};

// A dialog nested in another (a page of a property sheet): its section
// over its parent's picture, so the page looks like part of the sheet.
class TacTransPanelWnd : public TacMainWnd {
public:
    TacTransPanelWnd(HWND window, TsCommonData* skinData) : TacMainWnd(window, skinData, "CHECKBOX") {}

protected:
    LRESULT SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
};

}  // namespace taramel
