// Scrolled windows for the skinned scroll-bar tests: a plain host with two
// twin children, each with both standard bars and a scroll range, scrolling
// as a program's window does on WM_VSCROLL / WM_HSCROLL and logging every
// notification it gets. One twin gets skinned bars through the wrapper slot,
// the other keeps the system's, so the same input can be run against both.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/ControlSkinState.h"
#include "engine/ScrollTracking.h"
#include "engine/SkinCommand_win.h"
#include "engine/SkinManager_win.h"
#include "engine/WindowWrapper_win.h"
#include "tests/support/MessagePump.h"
#include "tests/support/PixelCanvas.h"
#include "tests/support/ScreenPixels_win.h"

namespace taramel::scrollbars_test {

using testsupport::TObjectCounts;
using testsupport::TScreenPixels;

// One scroll notification as the window got it.
struct TScrollNote {
    UINT message = 0;  // WM_HSCROLL or WM_VSCROLL
    int code = 0;
    int position = 0;  // the high word of wParam
    LPARAM lParam = 0;
    ULONGLONG at = 0;  // when it came, in milliseconds
    bool operator==(const TScrollNote& o) const
    {
        return message == o.message && code == o.code && position == o.position && lParam == o.lParam;
    }
};

inline std::string Describe(const std::vector<TScrollNote>& notes)
{
    std::string s;
    for (const TScrollNote& n : notes)
        s += (n.message == WM_VSCROLL ? "V" : "H") + std::to_string(n.code) + "(" + std::to_string(n.position) +
             (n.lParam != 0 ? ",l" + std::to_string(n.lParam) : "") + ") ";
    return s;
}

// What a scrolled window does with its notifications: lines of 1, pages of
// the page, the thumb's position; and, when asked, destroys itself on the
// first one (a window that goes away in the middle of a scroll).
struct TScrolledState {
    std::vector<TScrollNote> notes;
    bool destroyOnNote = false;
    std::vector<UINT_PTR> timers;  // the ids of the window's own timer ticks
    bool scrollOnTimer = false;    // each tick moves the vertical position by one
    bool wholePositions = false;   // takes positions beyond 16 bits through lParam
};

inline LRESULT CALLBACK ScrolledProc(HWND w, UINT msg, WPARAM wParam, LPARAM lParam)
{
    auto* state = reinterpret_cast<TScrolledState*>(GetWindowLongPtrW(w, GWLP_USERDATA));
    if (msg == SM_ALPHACMD && state != nullptr && state->wholePositions && SkinCommandOf(wParam) == CMD_BEGIN_SCROLL)
        return 1;
    if (msg == WM_TIMER && state != nullptr) {
        state->timers.push_back(wParam);
        if (state->scrollOnTimer) {
            SCROLLINFO si{sizeof(si), SIF_POS, 0, 0, 0, 0, 0};
            GetScrollInfo(w, SB_VERT, &si);
            si.nPos += 1;
            SetScrollInfo(w, SB_VERT, &si, TRUE);
        }
        return 0;
    }
    if ((msg == WM_VSCROLL || msg == WM_HSCROLL) && state != nullptr) {
        const int code = LOWORD(wParam);
        state->notes.push_back({msg, code, static_cast<int>(HIWORD(wParam)), lParam, GetTickCount64()});
        if (state->destroyOnNote) {
            DestroyWindow(w);
            return 0;
        }
        const int bar = msg == WM_VSCROLL ? SB_VERT : SB_HORZ;
        SCROLLINFO si{sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
        GetScrollInfo(w, bar, &si);
        int pos = si.nPos;
        switch (code) {
        case SB_LINEUP: pos -= 1; break;
        case SB_LINEDOWN: pos += 1; break;
        case SB_PAGEUP: pos -= static_cast<int>(si.nPage); break;
        case SB_PAGEDOWN: pos += static_cast<int>(si.nPage); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: pos = state->wholePositions ? static_cast<int>(lParam) : si.nTrackPos; break;
        default: return 0;
        }
        SCROLLINFO set{sizeof(set), SIF_POS, 0, 0, 0, pos, 0};
        SetScrollInfo(w, bar, &set, TRUE);
        return 0;
    }
    return DefWindowProcW(w, msg, wParam, lParam);
}

inline void RegisterClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    WNDCLASSW host{};
    host.lpfnWndProc = DefWindowProcW;
    host.hInstance = GetModuleHandleW(nullptr);
    host.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    host.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    host.lpszClassName = L"TaramelScrollHost";
    RegisterClassW(&host);
    WNDCLASSW scrolled = host;
    scrolled.lpfnWndProc = ScrolledProc;
    scrolled.lpszClassName = L"TaramelScrolled";
    RegisterClassW(&scrolled);
}

// The scroll-bar test skin's colours (tests/data/skins/Scroll).
constexpr COLORREF kTrack1 = 0x102030, kTrack1Hot = 0x112233;
constexpr COLORREF kTrack2 = 0x405060, kTrack2Hot = 0x445566;
constexpr COLORREF kArrow = 0x708090, kArrowHot = 0x778899;
constexpr COLORREF kThumb = 0xA0B0C0, kThumbHot = 0xAABBCC;
constexpr COLORREF kGlyph[3] = {0x000011, 0x000022, 0x000033};  // normal, hot, pressed

// A disabled bar's colour over the white host: each channel keeps 153/256
// of its distance to the background, rounded down.
inline COLORREF WashedOverWhite(COLORREF c)
{
    auto channel = [](int v) {
        const int d = 153 * (v - 255);
        return 255 + (d >= 0 ? d / 256 : -((-d + 255) / 256));
    };
    return RGB(channel(GetRValue(c)), channel(GetGValue(c)), channel(GetBValue(c)));
}

// The host and its two twins, the scroll-bar test skin on, the first twin
// wrapped.
class ScrolledWindows : public ::testing::Test {
protected:
    static constexpr int kWidth = 250, kHeight = 200;

    void SetUp() override
    {
        RegisterClasses();
        // The pointer away from the windows: what it hovers is a test's own.
        SetCursorPos(5, 700);
        manager = std::make_unique<TsSkinManager>(nullptr);
        manager->SetActive(false);
        manager->SetSkinDirectory(std::string(TARAMEL_TEST_DATA) + "\\skins");
        manager->SetSkinName("Scroll");
        manager->SetActive(true);
        ASSERT_TRUE(manager->SkinReady());
        ASSERT_TRUE(static_cast<bool>(ScrollWrapperMaker()));
        host = CreateWindowExW(0, L"TaramelScrollHost", L"", WS_POPUP | WS_VISIBLE, 100, 100, 600, 260, nullptr,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
        skinned = MakeScrolled(10, skinnedState);
        plain = MakeScrolled(300, plainState);
        ASSERT_NE(skinned, nullptr);
        ASSERT_NE(plain, nullptr);
        skinData = std::make_unique<TsCommonData>(nullptr, TControlClass::AdapterItem);
        Wrap();
        SetForegroundWindow(host);
        testsupport::Pump(100);
    }
    void TearDown() override
    {
        wrapper.reset();
        if (IsWindow(host))
            DestroyWindow(host);
        testsupport::Pump(20);
        skinData.reset();
        manager.reset();
    }

    // The twins' styles. Both bars and a thin border by default.
    virtual DWORD Style() const { return WS_BORDER | WS_VSCROLL | WS_HSCROLL; }
    virtual DWORD ExStyle() const { return 0; }

    HWND MakeScrolled(int x, TScrolledState& state, int width = kWidth, int height = kHeight)
    {
        HWND w = CreateWindowExW(ExStyle(), L"TaramelScrolled", L"", WS_CHILD | WS_VISIBLE | Style(), x, 10, width,
                                 height, host, nullptr, GetModuleHandleW(nullptr), nullptr);
        SetWindowLongPtrW(w, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&state));
        if (Style() & WS_VSCROLL)
            SetRange(w, SB_VERT, 0, 99, 10, 0);
        if (Style() & WS_HSCROLL)
            SetRange(w, SB_HORZ, 0, 49, 20, 0);
        return w;
    }
    static void SetRange(HWND w, int bar, int min, int max, UINT page, int pos)
    {
        // The bar stays (disabled) for a range it cannot scroll.
        SCROLLINFO si{sizeof(si), SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL, min, max, page, pos, 0};
        SetScrollInfo(w, bar, &si, TRUE);
    }
    static int Pos(HWND w, int bar)
    {
        SCROLLINFO si{sizeof(si), SIF_POS, 0, 0, 0, 0, 0};
        GetScrollInfo(w, bar, &si);
        return si.nPos;
    }
    void Wrap()
    {
        wrapper = ScrollWrapperMaker()(skinned, *skinData);
        ASSERT_NE(wrapper, nullptr);
    }

    // The vertical bar of a twin in its window's coordinates, as the system
    // places it (both twins reserve the same room).
    RECT VertBar(HWND w) const
    {
        RECT window, client;
        GetWindowRect(w, &window);
        GetClientRect(w, &client);
        MapWindowPoints(w, nullptr, reinterpret_cast<POINT*>(&client), 2);
        return {client.right - window.left, client.top - window.top,
                client.right - window.left + GetSystemMetrics(SM_CXVSCROLL), client.bottom - window.top};
    }
    // A point of the vertical bar, `along` pixels from its top, on the screen.
    POINT OnVertBar(HWND w, int along) const
    {
        RECT window;
        GetWindowRect(w, &window);
        const RECT bar = VertBar(w);
        return {window.left + (bar.left + bar.right) / 2, window.top + bar.top + along};
    }
    int VertBarLength(HWND w) const
    {
        const RECT bar = VertBar(w);
        return bar.bottom - bar.top;
    }
    // Empty when every pixel of a column of the vertical bar comes from the
    // skin (any part, any look, enabled or washed out), else where the first
    // one that does not is and what it shows: the system's bar drawn over the
    // skinned one shows there.
    std::string ForeignPixelInBar(HWND w) const
    {
        GdiFlush();
        const RECT bar = VertBar(w);
        const TScreenPixels pixels(w);
        for (int y = bar.top; y < bar.bottom; ++y) {
            const COLORREF c = pixels.At(bar.left + 1, y);
            for (COLORREF part : {kArrow, kArrowHot, kTrack1, kTrack1Hot, kTrack2, kTrack2Hot, kThumb, kThumbHot})
                if (c == part || c == WashedOverWhite(part))
                    goto next;
            return "y " + std::to_string(y - bar.top) + " shows " + std::to_string(c);
        next:;
        }
        return {};
    }

    std::unique_ptr<TsSkinManager> manager;
    std::unique_ptr<TsCommonData> skinData;
    TacWrapperPtr wrapper;
    HWND host = nullptr, skinned = nullptr, plain = nullptr;
    TScrolledState skinnedState, plainState;
};

}  // namespace taramel::scrollbars_test
