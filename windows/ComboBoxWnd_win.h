// Wrappers of combo boxes and up-down (spin) controls: windows that draw
// their border and buttons inside their client area. The system still draws
// what only it knows (the selected text, the edit, the selection colours);
// the wrapper lays the skin's border and buttons over that picture before it
// reaches the screen.
#pragma once

#include <windows.h>

#include "windows/EditWnd_win.h"

namespace taramel {

// A combo box: the field's border from its section, the drop-down button
// from "COMBOBTN" with an arrow, the list's field colours; its list is
// wrapped too (TacComboListWnd) while the skin is on.
class TacComboBoxWnd : public TacEditWnd {
public:
    TacComboBoxWnd(HWND window, TsCommonData* skinData, const char* section = "COMBOBOX");

    // The button's state: 0 normal, 1 hot (the mouse on it), 2 pressed or
    // dropped down.
    int ButtonState();
    // The combo box's list window (dropped down or always shown).
    HWND ListWindow() const;

protected:
    void RestoreStandardLook() override;
    LRESULT SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint(HDC dc);
    // The list wrapped, once per skin: the combo box is always painted
    // before its list can drop down.
    void WrapList();
    // The system's painting changed the button: the whole face again.
    void RepaintNow();
    int buttonState_ = -1;
    TacWrapperPtr list_;
};

// The list of a combo box: its border and scroll bars in the combo box's
// section. It keeps the field's resting look while the mouse runs over its
// items (the list is never focused; a border that lit up under the mouse
// would flicker with every item crossed).
class TacComboListWnd : public TacEditWnd {
public:
    TacComboListWnd(HWND window, const char* section);

    bool HotLook() const override { return false; }
};

// An up-down control: its two halves as "SPEEDBUTTON_SMALL" buttons with
// arrows, hot and pressed as the mouse makes them.
class TacSpinWnd : public TacMainWnd {
public:
    TacSpinWnd(HWND window, TsCommonData* skinData, const char* section = "SPEEDBUTTON_SMALL");

    // The state of one half (0 the first: up or left): 0 normal, 1 hot,
    // 2 pressed.
    int HalfState(int half) const;

protected:
    LRESULT SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint(HDC dc);
    bool Horizontal() const;
    RECT HalfRect(int half) const;
    int HalfAt(POINT clientPoint) const;
    int pressed_ = -1;
    int hot_ = -1;
};

// The combo-style edit of another control family: drawn as a combo box in
// the field's section.
class TacWWComboBoxWnd : public TacComboBoxWnd {
public:
    TacWWComboBoxWnd(HWND window, TsCommonData* skinData, const char* section = "EDIT")
        : TacComboBoxWnd(window, skinData, section)
    {
    }
};

}  // namespace taramel
