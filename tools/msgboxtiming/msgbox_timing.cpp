// msgboxtiming SKINFOLDER SKINNAME [ROUNDS]
//
// The time from the call that opens a message box to its first complete
// paint, for a box in the skin's frame beside the same box in the system's
// own, in one run. "Complete" is the first tick of a timer that finds the
// box shown with nothing left to paint (a timer's tick comes only when no
// paint is waiting): every part of the box has painted by then. The box is
// closed there. The timer's step (the system's shortest) is in both figures. The skin stays on
// throughout; the system's boxes are those the skin is told to leave alone
// (standard dialogs taken out of its rules), so both kinds open over the
// same skinned program. Rounds alternate which kind goes first; each round
// times a few boxes of each. Prints each round, the medians and their ratio;
// exits 0 when the ratio is at most the goal (1.5), 1 above it, 2 on an
// error.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "tools/common/SkinnedStart_win.h"
#include "tools/common/Timing_win.h"
#include "engine/SkinManager_win.h"
#include "engine/SkinManagerCore.h"
#include "framework/Application.h"
#include "framework/Unicode.h"
#include "tools/common/Pump_win.h"
#include "windows/WindowHook.h"

using namespace taramel;

using taramel::tools::Median;
using taramel::tools::Now;

namespace {

constexpr double kGoal = 1.5;
constexpr int kBoxesPerRound = 5;

double idleAt = 0;

BOOL CALLBACK TakeVisibleBox(HWND w, LPARAM out)
{
    wchar_t name[16] = {};
    GetClassNameW(w, name, 16);
    if (wcscmp(name, L"#32770") != 0 || !IsWindowVisible(w))
        return TRUE;
    *reinterpret_cast<HWND*>(out) = w;
    return FALSE;
}

// The visible standard dialog of this thread, or null.
HWND OpenBox()
{
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), TakeVisibleBox, reinterpret_cast<LPARAM>(&found));
    return found;
}

void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD)
{
    HWND box = OpenBox();
    if (box == nullptr || idleAt != 0 || (GetQueueStatus(QS_PAINT) & QS_PAINT) != 0)
        return;
    idleAt = Now();
    KillTimer(nullptr, id);
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

// Milliseconds from the call to the first complete paint, of one box.
double TimeBox(HWND owner)
{
    idleAt = 0;
    const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, Tick);
    const double t0 = Now();
    MessageBoxW(owner,
                L"Не удалось открыть файл с карточками «test.txt». Проверьте, что файл лежит в папке программы.",
                L"Тарамел", MB_OK | MB_ICONERROR);
    KillTimer(nullptr, timer);
    return idleAt > 0 ? (idleAt - t0) * 1000 : -1;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 3) {
        std::fputws(L"usage: msgboxtiming SKINFOLDER SKINNAME [ROUNDS]\n", stderr);
        return 2;
    }
    const int rounds = argc > 3 ? std::max(1, _wtoi(argv[3])) : 9;
    const auto manager = tools::StartSkinEngine(argv[1], argv[2]);
    if (!manager) {
        std::fputws(L"msgboxtiming: the skin was not found\n", stderr);
        return 2;
    }
    WNDCLASSW owner{};
    owner.lpfnWndProc = DefWindowProcW;
    owner.hInstance = GetModuleHandleW(nullptr);
    owner.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    owner.lpszClassName = L"TaramelBoxOwner";
    RegisterClassW(&owner);
    HWND host = CreateWindowExW(0, L"TaramelBoxOwner", L"Тарамел", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 500,
                                300, nullptr, nullptr, owner.hInstance, nullptr);
    SetForegroundWindow(host);
    tools::Pump(200);
    const unsigned all = manager->SkinningRules();
    const auto timeKind = [&](bool skinned) {
        manager->SetSkinningRules(skinned ? all : all & ~srStdDialogs);
        double sum = 0;
        for (int i = 0; i < kBoxesPerRound; ++i) {
            const double ms = TimeBox(host);
            if (ms < 0)
                return -1.0;
            sum += ms;
            tools::Pump(20);
        }
        return sum / kBoxesPerRound;
    };
    // One unmeasured round of each.
    if (timeKind(true) < 0 || timeKind(false) < 0) {
        std::fputws(L"msgboxtiming: a box never went idle\n", stderr);
        return 2;
    }
    std::vector<double> skinnedTimes, systemTimes;
    for (int r = 0; r < rounds; ++r) {
        const bool skinnedFirst = r % 2 == 0;
        const double a = timeKind(skinnedFirst);
        const double b = timeKind(!skinnedFirst);
        if (a < 0 || b < 0)
            return 2;
        skinnedTimes.push_back(skinnedFirst ? a : b);
        systemTimes.push_back(skinnedFirst ? b : a);
        std::printf("round %d: skinned %.2f ms, system %.2f ms a box\n", r + 1, skinnedTimes.back(),
                    systemTimes.back());
        std::fflush(stdout);
    }
    manager->SetSkinningRules(all);
    const double skinnedMedian = Median(skinnedTimes), systemMedian = Median(systemTimes);
    const double ratio = skinnedMedian / systemMedian;
    std::printf("message box to its first complete paint: skinned %.2f ms, system %.2f ms (medians of %d rounds "
                "of %d boxes)\n",
                skinnedMedian, systemMedian, rounds, kBoxesPerRound);
    std::printf("ratio skinned/system: %.2f (goal at most %.1f)\n", ratio, kGoal);
    std::fflush(stdout);
    DestroyWindow(host);
    return ratio <= kGoal ? 0 : 1;
}
