// A standard dialog made from a template in memory, holding one window of
// each standard kind the wrappers draw, over the wrappers test skin; and
// reading back what a window shows (BitBlt from its own DC).
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/SkinManager_win.h"
#include "tests/support/MessagePump.h"
#include "tests/support/PixelCanvas.h"

namespace taramel::wrappers_test {

// Ids of the dialog's children.
enum : int {
    idText = 101, idIcon, idOk, idCancel, idCheck, idRadio1, idRadio2, idGroup, idEdit, idGrip, idScroll,
    idOwnerDraw, idTabStatic, idList, idComboList, idComboDrop, idSpin,
};

// A DLGTEMPLATE with its items, built in memory.
class TDialogTemplate {
public:
    TDialogTemplate(DWORD style, int cx, int cy, const wchar_t* title)
    {
        Align();
        Put<DWORD>(style | DS_SETFONT);
        Put<DWORD>(0);
        countAt_ = words_.size();
        Put<WORD>(0);
        Put<short>(10), Put<short>(10), Put<short>(static_cast<short>(cx)), Put<short>(static_cast<short>(cy));
        Put<WORD>(0);  // no menu
        Put<WORD>(0);  // the dialog class
        Text(title);
        Put<WORD>(8);
        Text(L"MS Shell Dlg");
    }
    // One child: a predefined class by its atom (0x80 button, 0x81 edit,
    // 0x82 static, 0x84 scroll bar).
    void Add(WORD atom, int id, DWORD style, int x, int y, int cx, int cy, const wchar_t* text, DWORD exStyle = 0)
    {
        Item(id, style, x, y, cx, cy, exStyle);
        Put<WORD>(0xFFFF);
        Put<WORD>(atom);
        Text(text);
        Put<WORD>(0);
        ++words_[countAt_];
    }
    // One child of a class known by its name.
    void Add(const wchar_t* className, int id, DWORD style, int x, int y, int cx, int cy, const wchar_t* text)
    {
        Item(id, style, x, y, cx, cy, 0);
        Text(className);
        Text(text);
        Put<WORD>(0);
        ++words_[countAt_];
    }
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

private:
    void Item(int id, DWORD style, int x, int y, int cx, int cy, DWORD exStyle)
    {
        Align();
        Put<DWORD>(style | WS_CHILD | WS_VISIBLE);
        Put<DWORD>(exStyle);
        Put<short>(static_cast<short>(x)), Put<short>(static_cast<short>(y));
        Put<short>(static_cast<short>(cx)), Put<short>(static_cast<short>(cy));
        Put<WORD>(static_cast<WORD>(id));
    }
    template <typename T>
    void Put(T value)
    {
        static_assert(sizeof(T) % 2 == 0);
        const auto* w = reinterpret_cast<const WORD*>(&value);
        words_.insert(words_.end(), w, w + sizeof(T) / 2);
    }
    void Text(const wchar_t* s)
    {
        for (; *s != 0; ++s)
            words_.push_back(static_cast<WORD>(*s));
        words_.push_back(0);
    }
    void Align()
    {
        if (words_.size() % 2 != 0)
            words_.push_back(0);
    }
    std::vector<WORD> words_;
    std::size_t countAt_ = 0;
};

// The pixels of a window as its own DC shows them on the screen.
class TScreenPixels {
public:
    explicit TScreenPixels(HWND window)
    {
        RECT r;
        GetWindowRect(window, &r);
        width_ = r.right - r.left;
        height_ = r.bottom - r.top;
        testsupport::TPixelCanvas canvas(width_, height_);
        HDC dc = GetWindowDC(window);
        BitBlt(canvas.Dc(), 0, 0, width_, height_, dc, 0, 0, SRCCOPY);
        ReleaseDC(window, dc);
        pixels_ = canvas.Pixels();
    }
    COLORREF At(int x, int y) const { return pixels_.at(static_cast<std::size_t>(y * width_ + x)); }
    int Count(COLORREF c) const
    {
        int n = 0;
        for (COLORREF p : pixels_)
            n += p == c ? 1 : 0;
        return n;
    }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    int width_ = 0, height_ = 0;
    std::vector<COLORREF> pixels_;
};

// The wrappers skin's colours (tests/data/skins/Wrappers/make_pictures.py).
const COLORREF kButtonBorder[3] = {RGB(100, 100, 100), RGB(0, 200, 0), RGB(200, 0, 0)};
const COLORREF kRadioChecked[3] = {RGB(0, 0, 120), RGB(0, 120, 0), RGB(120, 0, 0)};
const COLORREF kRadioUnchecked[3] = {RGB(200, 200, 0), RGB(0, 200, 200), RGB(200, 120, 0)};
const COLORREF kBoxChecked[3] = {RGB(0, 0, 220), RGB(0, 220, 0), RGB(220, 0, 0)};
const COLORREF kBoxUnchecked[3] = {RGB(220, 220, 0), RGB(0, 220, 220), RGB(220, 140, 0)};
constexpr COLORREF kGrip = RGB(10, 200, 10);
constexpr COLORREF kGroupBorder = RGB(50, 50, 200);
constexpr COLORREF kStaticText = RGB(0, 0, 128);  // CHECKBOX's FONTCOLOR 8388608
// A field's border: normal, and focused (its hot look).
const COLORREF kFieldBorder[2] = {RGB(0, 120, 120), RGB(120, 0, 120)};
constexpr COLORREF kFieldColor = RGB(255, 255, 200);  // EDIT's COLOR 13172735
constexpr COLORREF kFieldText = RGB(128, 0, 0);       // EDIT's FONTCOLOR 128
const COLORREF kComboButton[2] = {RGB(200, 100, 0), RGB(200, 200, 0)};  // COMBOBTN: normal, hot
const COLORREF kSpinButton[2] = {RGB(0, 100, 200), RGB(0, 128, 255)};   // SPEEDBUTTON_SMALL: normal, hot

inline std::string SkinFolder()
{
    return std::string(TARAMEL_TEST_DATA) + "\\skins";
}

// Counted handles and GUI objects of the process.
struct TObjectCounts {
    DWORD handles = 0, gdi = 0, user = 0;
    static TObjectCounts Take()
    {
        TObjectCounts c;
        GetProcessHandleCount(GetCurrentProcess(), &c.handles);
        c.gdi = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
        c.user = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
        return c;
    }
};

}  // namespace taramel::wrappers_test
