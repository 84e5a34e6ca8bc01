// The wrappers of standard buttons: push buttons drawn from the "BUTTON"
// section in the state the button is in, check boxes and radio buttons with
// the skin's marks. The window's own procedure still does everything a
// button does (clicks, keys, focus, notifications); the wrapper only keeps
// the system from drawing and draws the skin's look instead.
#pragma once

#include "windows/MainWnd_win.h"

namespace taramel {

// What every button wrapper shares: the disabled look and the hot look
// that follows the manager's hot window.
class TacButtonBaseWnd : public TacMainWnd {
public:
    using TacMainWnd::TacMainWnd;

protected:
    // The cache blended toward what lies behind the button while it is
    // disabled (it keeps 40 % of itself).
    void BlendDisabled(TBitmap& cache, const BgCache& bg);
    unsigned Style() const { return static_cast<unsigned>(GetWindowLongW(Handle(), GWL_STYLE)); }
    unsigned ButtonState() const { return static_cast<unsigned>(SendMessageW(Handle(), BM_GETSTATE, 0, 0)); }
    // Accelerator underlines hidden while the window says so.
    UINT PrefixFlags() const;
    // The window's own handling of a message that changes its look: with
    // drawing switched off when the message only changes the state, or
    // plainly when it may end in a click (the dialog then runs its own code,
    // perhaps a modal loop or a walk over the radio group, which must find
    // the button visible; the state changes inside it are bracketed one by
    // one as they reach the wrapper). Then painted from the skin.
    LRESULT CallPrevForLook(UINT msg, WPARAM wParam, LPARAM lParam);
};

class TacBtnWnd : public TacButtonBaseWnd {
public:
    TacBtnWnd(HWND window, TsCommonData* skinData) : TacButtonBaseWnd(window, skinData, "BUTTON") {}

    // The state the button is drawn in now (0 normal, 1 hot, 2 pressed).
    int CurrentState();

protected:
    LRESULT SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    // The paint steps in their order; a kind with a glyph overrides the
    // glyph's size and drawing.
    virtual void PrepareCache(int state, const BgCache& bg);
    virtual void DrawCaption(HDC dc, int state);
    virtual TSize GlyphSize() const { return TSize{0, 0}; }
    virtual void DrawGlyph(int /*state*/) {}
    virtual TSize TextSize(HDC dc);
    virtual TRect TextRect(HDC dc, int state);
    void Paint(HDC dc);

private:
    bool IsDefault() const;
    // Text flags of the caption: a multi-line button wraps its caption,
    // any other keeps it on one line.
    UINT TextFlags() const;
};

class TacCheckBoxWnd : public TacButtonBaseWnd {
public:
    TacCheckBoxWnd(HWND window, TsCommonData* skinData) : TacButtonBaseWnd(window, skinData, "CHECKBOX") {}

protected:
    LRESULT SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc);

private:
    // The skin's mark image for the button's kind and check state, -1 when
    // the skin has none.
    int MarkImage(unsigned style, unsigned state) const;
};

}  // namespace taramel
