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
// from "COMBOBTN" with an arrow, the list's field colours.
class TacComboBoxWnd : public TacEditWnd {
public:
    TacComboBoxWnd(HWND window, TsCommonData* skinData, const char* section = "COMBOBOX");

    // The button's state: 0 normal, 1 hot (the mouse on it), 2 pressed or
    // dropped down.
    int ButtonState();

protected:
    LRESULT SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint(HDC dc);
    // The system's painting changed the button: the whole face again.
    void RepaintNow();
    int buttonState_ = -1;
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

}  // namespace taramel
