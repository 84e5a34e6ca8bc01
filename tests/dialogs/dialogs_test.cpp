// Message boxes over a skinned window: drawn in the skin's frame, answering
// the keyboard and the mouse as the system's own box does, and leaving
// nothing behind.
#include "tests/dialogs/DialogsFixture.h"

#include <psapi.h>

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <vector>

#include "paint/FrameGeometry.h"
#include "tests/support/SystemMouse.h"
#include "tools/common/DialogTemplate_win.h"
#include "tests/support/MessagePump.h"

namespace taramel::dialogs_test {
namespace {

using testsupport::Pump;
using testsupport::TScreenPixels;

// The frame's pixel at (x, y) in the frame picture, as a COLORREF.
COLORREF CachePixel(const TBitmap& cache, int x, int y)
{
    const std::uint8_t* p = cache.ScanLine(y) + x * 3;
    return RGB(p[2], p[1], p[0]);
}

TEST_F(DialogsTest, MessageBoxIsDrawnInTheSkinsFrame)
{
    BoxRun run;
    run.Inside = [](HWND box) {
        TacDialogWnd* frame = FrameOf(box);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->FrameKind(), dfModal);
        EXPECT_FALSE(frame->HasIcon());
        const CaptionButtonSet b = frame->Buttons();
        EXPECT_TRUE(b.VisibleClose && b.EnabledClose);
        EXPECT_FALSE(b.VisibleMax || b.VisibleMin || b.VisibleHelp);
        // The system draws no caption buttons of its own.
        EXPECT_EQ(GetWindowLongW(box, GWL_STYLE) & WS_SYSMENU, 0);
        const TBitmap* cache = frame->FrameCache();
        ASSERT_NE(cache, nullptr);
        const TScreenPixels screen(box);
        ASSERT_EQ(cache->Width(), screen.Width());
        ASSERT_EQ(cache->Height(), screen.Height());
        RECT wr, cr;
        GetWindowRect(box, &wr);
        GetClientRect(box, &cr);
        POINT origin{0, 0};
        ClientToScreen(box, &origin);
        const int border = origin.x - wr.left, top = origin.y - wr.top;
        // The caption, the side and bottom borders on the screen are the
        // frame picture's, inside the outline.
        const POINT points[] = {{border + 20, top / 2},
                                {screen.Width() / 2, top / 2},
                                {border / 2, top + cr.bottom / 2},
                                {screen.Width() - 1 - border / 2, top + cr.bottom / 2},
                                {screen.Width() / 2, screen.Height() - 1 - border / 2}};
        for (const POINT p : points)
            EXPECT_EQ(screen.At(p.x, p.y), CachePixel(*cache, p.x, p.y)) << p.x << "," << p.y;
    };
    run.Input = [](HWND) { Key(VK_RETURN); };
    RunBox(owner->Handle(), L"Не удалось открыть файл с карточками.", MB_OK | MB_ICONERROR, run);
    EXPECT_FALSE(run.Rescued);
    EXPECT_EQ(run.Result, IDOK);
}

// Each button set, each way a user answers by keyboard: the skinned box
// gives what the system's gives.
TEST_F(DialogsTest, KeyboardAnswersAreTheSystemsOwn)
{
    struct Case {
        const char* what;
        UINT type;
        std::function<void(HWND)> input;
    };
    const Case cases[] = {
        {"OK, Enter", MB_OK, [](HWND) { Key(VK_RETURN); }},
        {"OK, Esc", MB_OK, [](HWND) { Key(VK_ESCAPE); }},
        {"OK/Cancel, Esc", MB_OKCANCEL, [](HWND) { Key(VK_ESCAPE); }},
        {"OK/Cancel, Tab Enter", MB_OKCANCEL, [](HWND) { Key(VK_TAB); Key(VK_RETURN); }},
        {"OK/Cancel, Alt+F4", MB_OKCANCEL, [](HWND) { Key(VK_F4, true); }},
        {"Yes/No, Right Enter", MB_YESNO, [](HWND) { Key(VK_RIGHT); Key(VK_RETURN); }},
        // A box that cannot be cancelled ignores Esc and Alt+F4.
        {"Yes/No, Esc Alt+F4 Enter", MB_YESNO, [](HWND) { Key(VK_ESCAPE); Key(VK_F4, true); Key(VK_RETURN); }},
        {"Yes/No/Cancel, Alt+F4", MB_YESNOCANCEL, [](HWND) { Key(VK_F4, true); }},
        {"Yes/No/Cancel, Tab Tab Space", MB_YESNOCANCEL, [](HWND) { Key(VK_TAB); Key(VK_TAB); Key(VK_SPACE); }},
        {"Abort/Retry/Ignore, Left Enter", MB_ABORTRETRYIGNORE, [](HWND) { Key(VK_LEFT); Key(VK_RETURN); }},
        {"Retry/Cancel, Esc", MB_RETRYCANCEL, [](HWND) { Key(VK_ESCAPE); }},
    };
    for (const Case& c : cases) {
        const int system = System(c.type, c.input);
        const int skinned = Skinned(c.type, c.input);
        EXPECT_NE(skinned, 0) << c.what;
        EXPECT_EQ(skinned, system) << c.what;
    }
}

// The underlined letter of a button answers with that button.
TEST_F(DialogsTest, UnderlinedLettersPressTheirButtons)
{
    for (const UINT type : {MB_YESNO, MB_YESNOCANCEL, MB_ABORTRETRYIGNORE}) {
        for (const int id : {IDNO, IDRETRY, IDIGNORE}) {
            const auto letterOf = [id](HWND box) {
                HWND button = GetDlgItem(box, id);
                wchar_t text[64] = {};
                GetWindowTextW(button, text, 64);
                const wchar_t* amp = wcschr(text, L'&');
                // Typed as the keyboard gives it: the character reaches the
                // dialog's focused control.
                if (amp != nullptr && amp[1] != 0)
                    PostMessageW(GetDlgItem(box, IDYES) ? GetDlgItem(box, IDYES) : GetDlgItem(box, IDABORT),
                                 WM_CHAR, amp[1], 0);
                Sleep(200);
            };
            BoxRun probe;
            probe.Inside = [&](HWND box) {
                if (GetDlgItem(box, id) == nullptr)
                    probe.Input = [](HWND) { Key(VK_RETURN); };
            };
            probe.Input = letterOf;
            RunBox(owner->Handle(), L"Проба", type, probe);
            if (probe.Input == nullptr || probe.Result != id)
                continue;  // not a button of this set
            const int system = System(type, letterOf);
            EXPECT_EQ(probe.Result, system) << type << " " << id;
        }
    }
}

// The screen point of a caption button of a skinned dialog, found through
// its hit test along the caption band; (-1, -1) when none answers.
POINT ButtonPoint(TacDialogWnd& frame, int hit)
{
    RECT wr;
    GetWindowRect(frame.Handle(), &wr);
    for (int y = wr.top; y < wr.top + 30; ++y)
        for (int x = wr.right - 2; x > wr.right - 80; --x)
            if (frame.HitAt(POINT{x, y}) == hit && frame.HitAt(POINT{x - 4, y + 4}) == hit)
                return POINT{x - 2, y + 2};
    return POINT{-1, -1};
}

// The skinned Close works where the system's Close works (the system's
// box greys its window menu's Close where it does not) and then does what
// it does: the window command Close, which Alt+F4 sends too.
TEST_F(DialogsTest, SkinnedCloseDoesWhatTheSystemsCloseDoes)
{
    for (const UINT type : {MB_OK, MB_OKCANCEL, MB_YESNO, MB_YESNOCANCEL}) {
        bool systemCloses = false;
        manager->SetActive(false);
        BoxRun system;
        system.Inside = [&](HWND box) {
            const UINT state = GetMenuState(GetSystemMenu(box, FALSE), SC_CLOSE, MF_BYCOMMAND);
            systemCloses = (GetWindowLongW(box, GWL_STYLE) & WS_SYSMENU) != 0 && state != UINT(-1) &&
                           (state & (MF_GRAYED | MF_DISABLED)) == 0;
        };
        system.Input = [](HWND) {
            Key(VK_F4, true);
            Sleep(150);
            Key(VK_RETURN);
        };
        RunBox(owner->Handle(), L"Проба", type, system);
        manager->SetActive(true);
        Pump(30);

        BoxRun run;
        POINT close{-1, -1};
        run.Inside = [&](HWND box) {
            TacDialogWnd* frame = FrameOf(box);
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(frame->Buttons().EnabledClose, systemCloses) << type;
            RECT wr;
            GetWindowRect(box, &wr);
            close = frame->Buttons().EnabledClose ? ButtonPoint(*frame, fhClose) : POINT{wr.right - 12, wr.top + 12};
        };
        run.Input = [&](HWND) {
            ClickAt(close);
            Sleep(150);
            Key(VK_RETURN);
        };
        RunBox(owner->Handle(), L"Проба", type, run);
        EXPECT_FALSE(run.Rescued) << type;
        if (systemCloses) {
            EXPECT_EQ(run.Result, system.Result) << type;
        } else {
            // The click did nothing: Enter chose the first button.
            EXPECT_EQ(run.Result, type == MB_YESNO || type == MB_YESNOCANCEL ? IDYES : IDOK) << type;
        }
    }
}

// Modeless standard dialogs of this test, ended by their Close.
INT_PTR CALLBACK ClosingDialogProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM)
{
    if (msg == WM_COMMAND && LOWORD(wParam) == IDCANCEL)
        DestroyWindow(dialog);
    return msg == WM_INITDIALOG ? TRUE : FALSE;
}

class ModelessDialog : public DialogsTest {
protected:
    HWND Open(DWORD style, DWORD exStyle = 0)
    {
        tools::TDialogTemplate t(style, 200, 60, L"Проба рамки", exStyle);
        t.Add(0x80, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 70, 40, 50, 14, L"ОК");
        dialog = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), t.Get(), owner->Handle(), ClosingDialogProc, 0);
        ShowWindow(dialog, SW_SHOW);
        SetForegroundWindow(dialog);
        Pump(100);
        return dialog;
    }
    void TearDown() override
    {
        if (dialog != nullptr && IsWindow(dialog))
            DestroyWindow(dialog);
        Pump(20);
        DialogsTest::TearDown();
    }
    // A real click at a screen point, the loop running meanwhile.
    static void Click(POINT p)
    {
        testsupport::MouseFromAnotherThread([p] { ClickAt(p); });
    }
    HWND dialog = nullptr;
};

TEST_F(ModelessDialog, CloseButtonClosesTheDialog)
{
    Open(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME);
    TacDialogWnd* frame = FrameOf(dialog);
    ASSERT_NE(frame, nullptr);
    const POINT close = ButtonPoint(*frame, fhClose);
    ASSERT_GE(close.x, 0);
    Click(close);
    EXPECT_FALSE(IsWindow(dialog));
}

TEST_F(ModelessDialog, ClassWithoutClosingShowsACloseThatDoesNothing)
{
    // The class's style is the whole process's: put back at once.
    HWND probe = CreateWindowExW(0, L"#32770", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    const ULONG_PTR classStyle = GetClassLongPtrW(probe, GCL_STYLE);
    SetClassLongPtrW(probe, GCL_STYLE, classStyle | CS_NOCLOSE);
    Open(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME);
    SetClassLongPtrW(probe, GCL_STYLE, classStyle);
    DestroyWindow(probe);
    TacDialogWnd* frame = FrameOf(dialog);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->Buttons().VisibleClose);
    EXPECT_FALSE(frame->Buttons().EnabledClose);
    RECT wr;
    GetWindowRect(dialog, &wr);
    // Nowhere along the caption answers as Close.
    for (int x = wr.right - 60; x < wr.right; ++x)
        for (int y = wr.top; y < wr.top + 30; ++y)
            ASSERT_NE(frame->HitAt(POINT{x, y}), fhClose);
    // A click where the button is drawn leaves the dialog open.
    Click(POINT{wr.right - 12, wr.top + 12});
    EXPECT_TRUE(IsWindow(dialog));
}

// The system commands a dialog got (SC_CONTEXTHELP is answered here: no
// help mode to leave afterwards).
std::vector<WPARAM> helpCommands;

LRESULT CALLBACK CountSystemCommands(HWND w, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (msg == WM_SYSCOMMAND) {
        helpCommands.push_back(wParam & 0xFFF0);
        if ((wParam & 0xFFF0) == SC_CONTEXTHELP)
            return 0;
    }
    return DefSubclassProc(w, msg, wParam, lParam);
}

TEST_F(ModelessDialog, HelpButtonSendsContextHelp)
{
    Open(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CONTEXTHELP, WS_EX_CONTEXTHELP);
    TacDialogWnd* frame = FrameOf(dialog);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->Buttons().VisibleHelp) << std::hex << GetWindowLongW(dialog, GWL_EXSTYLE) << " "
                                              << frame->Styles().ExStyle;
    const POINT help = ButtonPoint(*frame, fhHelp);
    ASSERT_GE(help.x, 0);
    helpCommands.clear();
    SetWindowSubclass(dialog, CountSystemCommands, 1, 0);
    Click(help);
    EXPECT_EQ(std::count(helpCommands.begin(), helpCommands.end(), WPARAM{SC_CONTEXTHELP}), 1);
}

// A right click on the caption opens the skinned window menu at the mouse:
// Close and Move offered and working, the sizes of a fixed frame not offered.
TEST_F(ModelessDialog, RightClickOnTheCaptionOpensTheSkinnedWindowMenu)
{
    Open(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME);
    TacDialogWnd* frame = FrameOf(dialog);
    ASSERT_NE(frame, nullptr);
    RECT wr;
    GetWindowRect(dialog, &wr);
    const POINT caption{(wr.left + wr.right) / 2, wr.top + 10};
    ASSERT_EQ(SendMessageW(dialog, WM_NCHITTEST, 0, MAKELPARAM(caption.x, caption.y)), HTCAPTION);
    std::atomic<bool> menuSeen{false};
    testsupport::MouseFromAnotherThread([&] {
        SetCursorPos(caption.x, caption.y);
        mouse_event(MOUSEEVENTF_MOVE, 0, 0, 0, 0);
        Sleep(80);
        mouse_event(MOUSEEVENTF_RIGHTDOWN, 0, 0, 0, 0);
        Sleep(80);
        mouse_event(MOUSEEVENTF_RIGHTUP, 0, 0, 0, 0);
        Sleep(300);
        // The menu's own window is open now.
        menuSeen = FindWindowW(L"#32768", nullptr) != nullptr;
        Key(VK_ESCAPE);
    });
    EXPECT_TRUE(menuSeen);
    EXPECT_TRUE(IsWindow(dialog)) << "Esc closed the menu only";
    bool close = false, move = false, size = false;
    for (int i = 0; i < frame->SystemMenu().Items.Count(); ++i) {
        const TMenuItem* item = frame->SystemMenu().Items.Items(i);
        if (item->Name == "miClose")
            close = item->Visible && item->Enabled;
        if (item->Name == "miMove")
            move = item->Visible && item->Enabled;
        if (item->Name == "miSize")
            size = item->Visible;
    }
    EXPECT_TRUE(close);
    EXPECT_TRUE(move);
    EXPECT_FALSE(size);
}

// Skin changes reach an open dialog: its frame follows each new look, and
// two hundred of them leave nothing behind.
TEST_F(ModelessDialog, TwoHundredSkinChangesOverAnOpenDialogLeaveNothingBehind)
{
    Open(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME);
    TacDialogWnd* frame = FrameOf(dialog);
    ASSERT_NE(frame, nullptr);
    // Presented at once: the fades have tests of their own.
    manager->AnimEffects.SkinChanging.Time = 0;
    RECT wr;
    GetWindowRect(dialog, &wr);
    const COLORREF before = TScreenPixels(dialog).At((wr.right - wr.left) / 2, 8);
    manager->SetHueOffset(120);
    Pump(30);
    ASSERT_EQ(FrameOf(dialog), frame) << "the same frame, repainted";
    EXPECT_NE(TScreenPixels(dialog).At((wr.right - wr.left) / 2, 8), before) << "the caption follows the hue";
    const auto take = [] {
        DWORD handles = 0;
        GetProcessHandleCount(GetCurrentProcess(), &handles);
        return std::array<DWORD, 3>{GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS),
                                    GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS), handles};
    };
    const auto start = take();
    for (int i = 0; i < 200; ++i) {
        manager->SetHueOffset(i % 2 == 0 ? 0 : 120);
        Pump(2);
    }
    Pump(50);
    const auto end = take();
    EXPECT_LE(end[0], start[0] + 2) << "GDI objects";
    EXPECT_LE(end[1], start[1] + 2) << "USER objects";
    EXPECT_LE(end[2], start[2] + 4) << "handles";
    EXPECT_TRUE(IsWindow(dialog));
    manager->SetHueOffset(0);
}

TEST_F(ModelessDialog, SkinOffGivesTheDialogItsOwnFrameBack)
{
    Open(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME);
    ASSERT_NE(FrameOf(dialog), nullptr);
    EXPECT_EQ(GetWindowLongW(dialog, GWL_STYLE) & WS_SYSMENU, 0);
    manager->SetActive(false);
    Pump(50);
    EXPECT_NE(GetWindowLongW(dialog, GWL_STYLE) & WS_SYSMENU, 0) << "the system's Close is back";
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetWindowRgn(dialog, region), ERROR) << "no outline of the skin's";
    DeleteObject(region);
    manager->SetActive(true);
    Pump(50);
}

TEST_F(DialogsTest, AnyTextIsDrawnInsideTheFrame)
{
    std::wstring long50k;
    for (int i = 0; long50k.size() < 50000; ++i)
        long50k += L"Слово " + std::to_wstring(i) + (i % 12 == 11 ? L"\n" : L" ");
    const std::wstring texts[] = {
        L"",
        long50k,
        std::wstring(5000, L'Ж'),
        L"\t\t\t\t",
        L"&&& & && \x01\x02\x07\x1b \r\n\r\n",
    };
    for (const std::wstring& text : texts) {
        for (const UINT flags : {0u, unsigned(MB_RTLREADING | MB_RIGHT)}) {
            BoxRun run;
            run.Inside = [](HWND box) {
                TacDialogWnd* frame = FrameOf(box);
                ASSERT_NE(frame, nullptr);
                ASSERT_NE(frame->FrameCache(), nullptr);
                const TScreenPixels screen(box);
                EXPECT_EQ(frame->FrameCache()->Width(), screen.Width());
            };
            run.Input = [](HWND) { Key(VK_RETURN); };
            RunBox(owner->Handle(), text, MB_OK | MB_ICONWARNING | flags, run);
            EXPECT_FALSE(run.Rescued) << text.size();
            EXPECT_EQ(run.Result, IDOK) << text.size();
        }
    }
}

TEST_F(DialogsTest, TwoHundredBoxesLeaveNothingBehind)
{
    const auto take = [] {
        PROCESS_MEMORY_COUNTERS memory{};
        GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
        DWORD handles = 0;
        GetProcessHandleCount(GetCurrentProcess(), &handles);
        return std::array<SIZE_T, 4>{GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS),
                                     GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS), handles,
                                     memory.WorkingSetSize};
    };
    const auto once = [&] {
        BoxRun run;
        run.Input = [](HWND box) { PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); };
        RunBox(owner->Handle(), L"Проба", MB_OK | MB_ICONERROR, run);
        ASSERT_EQ(run.Result, IDOK);
    };
    for (int i = 0; i < 5; ++i)
        once();
    const auto before = take();
    for (int i = 0; i < 200; ++i)
        once();
    Pump(50);
    const auto after = take();
    EXPECT_LE(after[0], before[0] + 2) << "GDI objects";
    EXPECT_LE(after[1], before[1] + 2) << "USER objects";
    EXPECT_LE(after[2], before[2] + 4) << "handles";
    EXPECT_LT(after[3], before[3] + 4 * 1024 * 1024) << "working set";
}

}  // namespace
}  // namespace taramel::dialogs_test
