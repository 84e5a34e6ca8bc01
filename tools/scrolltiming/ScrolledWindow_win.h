// What the scroll-bar timing and picture tools share: the skinning engine
// started as the program starts it with a skin of a given folder, and a
// plain host with scrolled children that scroll as a program's window does
// (lines of 1, pages of the page, the thumb's position), some of them given
// skinned bars through the wrapper slot.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ControlSkinState.h"
#include "engine/SkinManager_win.h"
#include "engine/WindowWrapper_win.h"
#include "framework/Application.h"
#include "tools/common/Pump_win.h"
#include "framework/Unicode.h"
#include "windows/WindowHook.h"

namespace taramel::tools {

inline LRESULT CALLBACK ScrolledProc(HWND w, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg != WM_VSCROLL && msg != WM_HSCROLL)
        return DefWindowProcW(w, msg, wParam, lParam);
    const int bar = msg == WM_VSCROLL ? SB_VERT : SB_HORZ;
    SCROLLINFO si{sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(w, bar, &si);
    int pos = si.nPos;
    switch (LOWORD(wParam)) {
    case SB_LINEUP: pos -= 1; break;
    case SB_LINEDOWN: pos += 1; break;
    case SB_PAGEUP: pos -= static_cast<int>(si.nPage); break;
    case SB_PAGEDOWN: pos += static_cast<int>(si.nPage); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: pos = si.nTrackPos; break;
    default: return 0;
    }
    // Counts the notifications, for the tools to check what they drove.
    SetWindowLongPtrW(w, GWLP_USERDATA, GetWindowLongPtrW(w, GWLP_USERDATA) + 1);
    SCROLLINFO set{sizeof(set), SIF_POS, 0, 0, 0, pos, 0};
    SetScrollInfo(w, bar, &set, TRUE);
    return 0;
}

class TScrolledWindows {
public:
    // The engine on with skin `name` of `folder`; false when it is not found.
    bool Start(const std::wstring& folder, const std::wstring& name)
    {
        InitializeWindowSkinning();
        InitializeSkinEngine();
        Application->Initialize();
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
        manager_ = std::make_unique<TsSkinManager>(nullptr);
        manager_->SetActive(false);
        manager_->SetSkinDirectory(Narrow(folder));
        manager_->SetSkinName(Narrow(name));
        manager_->SetActive(true);
        return manager_->SkinReady() && static_cast<bool>(ScrollWrapperMaker());
    }
    HWND Host(int width, int height)
    {
        host_ = CreateWindowExW(0, L"TaramelScrollHost", L"", WS_POPUP | WS_VISIBLE, 40, 40, width, height, nullptr,
                                nullptr, GetModuleHandleW(nullptr), nullptr);
        return host_;
    }
    // A child with both bars, vertically 0..99 with a page of 10 at `pos`.
    HWND Scrolled(int x, int y, int width, int height, bool skinnedBars, int pos = 0)
    {
        HWND w = CreateWindowExW(0, L"TaramelScrolled", L"", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL,
                                 x, y, width, height, host_, nullptr, GetModuleHandleW(nullptr), nullptr);
        SCROLLINFO v{sizeof(v), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 10, pos, 0};
        SetScrollInfo(w, SB_VERT, &v, TRUE);
        SCROLLINFO h{sizeof(h), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 49, 20, 0, 0};
        SetScrollInfo(w, SB_HORZ, &h, TRUE);
        if (skinnedBars) {
            auto data = std::make_unique<TsCommonData>(nullptr, TControlClass::AdapterItem);
            wrappers_.push_back(ScrollWrapperMaker()(w, *data));
            data_.push_back(std::move(data));
        }
        return w;
    }
    // A point of the vertical bar of `w`, `along` pixels from its top, on
    // the screen.
    static POINT OnVertBar(HWND w, int along)
    {
        RECT window, client;
        GetWindowRect(w, &window);
        GetClientRect(w, &client);
        MapWindowPoints(w, nullptr, reinterpret_cast<POINT*>(&client), 2);
        return {client.right + GetSystemMetrics(SM_CXVSCROLL) / 2, client.top + along};
    }
    static int VertBarLength(HWND w)
    {
        RECT client;
        GetClientRect(w, &client);
        return client.bottom;
    }

private:
    std::unique_ptr<TsSkinManager> manager_;
    HWND host_ = nullptr;
    std::vector<std::unique_ptr<TsCommonData>> data_;
    std::vector<TacWrapperPtr> wrappers_;
};

}  // namespace taramel::tools
