// scrollbarpicture SKINFOLDER SKINNAME OUTFOLDER
//
// Five scrolled windows side by side, the first four with skinned bars (at
// rest; the mouse over the second arrow of the vertical bar; the thumb held
// down and dragged; the vertical bar disabled), the fifth with the system's
// bars for comparison. One pointer cannot hover one bar and hold another,
// so two pictures are saved into OUTFOLDER: scrollbars-hot.bmp (the second
// window's arrow hot) and scrollbars-pressed.bmp (the third window's thumb
// held). Exits 0 when both were saved.
#include <windows.h>

#include <cstdio>
#include <string>

#include "tools/common/ScreenPicture_win.h"
#include "tools/scrolltiming/ScrolledWindow_win.h"

using namespace taramel;
using taramel::tools::TScrolledWindows;

int wmain(int argc, wchar_t** argv)
{
    if (argc != 4) {
        std::fputws(L"usage: scrollbarpicture SKINFOLDER SKINNAME OUTFOLDER\n", stderr);
        return 2;
    }
    TScrolledWindows windows;
    if (!windows.Start(argv[1], argv[2])) {
        std::fputws(L"scrollbarpicture: the skin was not found\n", stderr);
        return 2;
    }
    constexpr int kWidth = 150, kHeight = 200, kGap = 12;
    HWND host = windows.Host(5 * (kWidth + kGap) + kGap, kHeight + 2 * kGap);
    HWND w[5];
    for (int i = 0; i < 5; ++i)
        w[i] = windows.Scrolled(kGap + i * (kWidth + kGap), kGap, kWidth, kHeight, i < 4, 30);
    EnableScrollBar(w[3], SB_VERT, ESB_DISABLE_BOTH);
    SetForegroundWindow(host);
    tools::Pump(500);

    // Hot: the mouse rests on the second arrow (the hover timer keeps it).
    const int length = TScrolledWindows::VertBarLength(w[1]);
    const int arrow = GetSystemMetrics(SM_CXVSCROLL);
    const POINT hot = TScrolledWindows::OnVertBar(w[1], length - arrow / 2);
    SetCursorPos(hot.x, hot.y);
    SendMessageW(w[1], WM_NCMOUSEMOVE, HTVSCROLL, MAKELPARAM(hot.x, hot.y));
    tools::Pump(300);
    RECT area;
    GetWindowRect(host, &area);
    bool saved = tools::SaveScreen(area, std::wstring(argv[3]) + L"\\scrollbars-hot.bmp");

    // Pressed: the thumb held and dragged down a little, the mouse where a
    // user's would be (the held bar follows the real pointer).
    const int track = length - 2 * arrow;
    const int thumbAt = arrow + MulDiv(30, track - MulDiv(10, track, 100), 90) + 3;
    const POINT thumb = TScrolledWindows::OnVertBar(w[2], thumbAt);
    SetCursorPos(thumb.x, thumb.y);
    tools::Pump(200);
    SendMessageW(w[2], WM_NCLBUTTONDOWN, HTVSCROLL, MAKELPARAM(thumb.x, thumb.y));
    SetCursorPos(thumb.x, thumb.y + 25);
    POINT client{thumb.x, thumb.y + 25};
    ScreenToClient(w[2], &client);
    SendMessageW(w[2], WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(client.x, client.y));
    tools::Pump(300);
    saved = tools::SaveScreen(area, std::wstring(argv[3]) + L"\\scrollbars-pressed.bmp") && saved;
    SendMessageW(w[2], WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y));
    return saved ? 0 : 1;
}
