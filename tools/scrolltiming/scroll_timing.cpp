// scrolltiming SKINFOLDER SKINNAME [ROUNDS]
//
// The cost of one step of a thumb drag, repainted, on a skinned scroll bar
// beside the same step on the system's bar of a twin window, in one run.
// Each round queues the same mouse moves for each twin (the thumb going back
// and forth between two places that stand for different positions, so that
// every step moves it and sends SB_THUMBTRACK) and a release, then presses
// the thumb: the system's bar runs its own tracking loop over the queue, the
// skinned bar is driven by the queue through the message loop. The time from
// the press to the end of the release, divided by the steps, is one step
// (the press and the release are shared out over many steps). Rounds
// alternate which twin goes first. Prints each round, the medians and their
// ratio; exits 0 when the ratio is at most the goal (1.5), 1 above it, 2 on
// an error.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/common/Timing_win.h"
#include "tools/scrolltiming/ScrolledWindow_win.h"

using namespace taramel;
using taramel::tools::TScrolledWindows;

using taramel::tools::Median;
using taramel::tools::Now;

namespace {

constexpr double kGoal = 1.5;
constexpr int kSteps = 200;

// Microseconds per drag step on the vertical bar of `w`; negative when the
// window did not get one notification per step.
double TimeDrag(HWND w)
{
    SCROLLINFO start{sizeof(start), SIF_POS, 0, 0, 0, 0, 0};
    SetScrollInfo(w, SB_VERT, &start, TRUE);
    tools::Pump(50);
    const int arrow = GetSystemMetrics(SM_CXVSCROLL);
    const int thumb = MulDiv(10, TScrolledWindows::VertBarLength(w) - 2 * arrow, 100);
    const POINT press = TScrolledWindows::OnVertBar(w, arrow + thumb / 2);
    POINT client = press;
    ScreenToClient(w, &client);
    for (int i = 0; i < kSteps; ++i) {
        const int y = client.y + (i % 2 == 0 ? 60 : 20);
        PostMessageW(w, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(client.x, y));
    }
    PostMessageW(w, WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y + 20));
    SetWindowLongPtrW(w, GWLP_USERDATA, 0);
    const double t0 = Now();
    SetCursorPos(press.x, press.y);
    SendMessageW(w, WM_NCLBUTTONDOWN, HTVSCROLL, MAKELPARAM(press.x, press.y));
    // The system's loop has eaten the queue by now; the skinned bar takes
    // it from here.
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
        if (msg.message == WM_LBUTTONUP)
            break;
    }
    GdiFlush();
    const double seconds = Now() - t0;
    // One track per step, then the position and the end.
    const LONG_PTR notes = GetWindowLongPtrW(w, GWLP_USERDATA);
    if (notes < kSteps) {
        std::fprintf(stderr, "scrolltiming: %ld notifications for %d steps\n", static_cast<long>(notes), kSteps);
        return -1;
    }
    return seconds * 1e6 / kSteps;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 3) {
        std::fputws(L"usage: scrolltiming SKINFOLDER SKINNAME [ROUNDS]\n", stderr);
        return 2;
    }
    const int rounds = argc > 3 ? std::max(1, _wtoi(argv[3])) : 9;
    TScrolledWindows windows;
    if (!windows.Start(argv[1], argv[2])) {
        std::fputws(L"scrolltiming: the skin was not found\n", stderr);
        return 2;
    }
    windows.Host(620, 320);
    HWND skinned = windows.Scrolled(10, 10, 280, 300, true);
    HWND system = windows.Scrolled(320, 10, 280, 300, false);
    SetForegroundWindow(GetParent(skinned));
    tools::Pump(300);
    // One unmeasured round of each.
    if (TimeDrag(skinned) < 0 || TimeDrag(system) < 0)
        return 2;
    std::vector<double> skinnedTimes, systemTimes;
    for (int r = 0; r < rounds; ++r) {
        const bool skinnedFirst = r % 2 == 0;
        const double a = TimeDrag(skinnedFirst ? skinned : system);
        const double b = TimeDrag(skinnedFirst ? system : skinned);
        if (a < 0 || b < 0)
            return 2;
        skinnedTimes.push_back(skinnedFirst ? a : b);
        systemTimes.push_back(skinnedFirst ? b : a);
        std::printf("round %d: skinned %.1f us, system %.1f us a step\n", r + 1, skinnedTimes.back(),
                    systemTimes.back());
    }
    const double skinnedMedian = Median(skinnedTimes), systemMedian = Median(systemTimes);
    const double ratio = skinnedMedian / systemMedian;
    std::printf("thumb drag step, repainted: skinned %.1f us, system %.1f us (medians of %d rounds of %d steps)\n",
                skinnedMedian, systemMedian, rounds, kSteps);
    std::printf("ratio skinned/system: %.2f (goal at most %.1f)\n", ratio, kGoal);
    std::fflush(stdout);
    return ratio <= kGoal ? 0 : 1;
}
