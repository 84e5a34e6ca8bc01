// Wrappers of the standard windows that show a field with a border and
// scroll bars: edits, list boxes, the list of a combo box, list views and
// tree views. The window keeps drawing its own content (text, items,
// selection); the wrapper draws the border from the skin, the scroll bars
// through the scroll wrapper, and gives its parent the skin's field colours
// to hand back when the window asks for them (WM_CTLCOLOREDIT and the rest).
// Combo boxes, whose button is part of the client area, are drawn by
// TacComboBoxWnd.
#pragma once

#include <windows.h>

#include "framework/Handles.h"
#include "base/Color.h"
#include "windows/ScrollWnd_win.h"

namespace taramel {

class TControl;

class TacEditWnd : public TacScrollWnd {
public:
    TacEditWnd(HWND window, TsCommonData* skinData, const char* section = "EDIT");
    ~TacEditWnd() override;

    // The skin's field colours set in `dc`, and the field's brush.
    HBRUSH ColorRequest(HDC dc) override;

    // Whether the field shows the skin's hot look (focused, or under the
    // mouse): its border and colours change with it.
    virtual bool HotLook() const;

protected:
    void KeepStandardLook() override;
    void ApplySkinLook() override;
    void RestoreStandardLook() override;
    LRESULT SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

    // The field's colours from the skin in the current look, once applied.
    bool FieldColorsApplied() const { return colorsApplied_; }
    TColor FieldColor() const { return color_; }
    TColor FieldFontColor() const { return fontColor_; }

    // The part of the window inside the border (client area and bars), in
    // window coordinates.
    RECT InnerRect() const;
    // The border painted from the section into `dc` (window coordinates),
    // the inner part left alone.
    void PaintBorder(HDC dc);
    // The whole window into `dc`: border, bars, then the window's own
    // client painting moved to its place.
    void PrintWindowTo(HDC dc, LPARAM flags);

private:
    LRESULT OnNcPaint(WPARAM wParam, LPARAM lParam);
    // The control of ours behind the window whose colours the skin sets,
    // or null.
    TControl* OwnColoredControl() const;
    void HotLookChanged();

    TColor color_ = clWindow;
    TColor fontColor_ = clWindowText;
    bool colorsApplied_ = false;
    TBrushHandle brush_;
    TColor brushColor_ = clNone;
    TColor savedControlColor_ = clNone, savedControlFontColor_ = clNone;
    bool controlColorsKept_ = false;
};

// The grids of other control families: a field whose colours are its
// control's own properties, set from the skin while it is on (as every field
// of ours gets them) and given back after.
class TacGridWnd : public TacEditWnd {
public:
    TacGridWnd(HWND window, TsCommonData* skinData, const char* section = "EDIT")
        : TacEditWnd(window, skinData, section)
    {
    }
};

class TacGridEhWnd : public TacGridWnd {
public:
    TacGridEhWnd(HWND window, TsCommonData* skinData, const char* section = "EDIT")
        : TacGridWnd(window, skinData, section)
    {
    }
};

}  // namespace taramel
