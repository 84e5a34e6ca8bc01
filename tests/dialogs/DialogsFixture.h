// What the tests of skinned message boxes share: Topaz on, a skinned owner
// form, and a message box run to its end while a check looks at it from
// inside its modal loop and input reaches it from another thread.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/SkinManager_win.h"
#include "framework/Application.h"
#include "framework/Form.h"
#include "tests/support/MessagePump.h"
#include "tests/support/ScreenPixels_win.h"
#include "windows/DialogWnd_win.h"
#include "windows/WindowHook.h"

namespace taramel::dialogs_test {

inline BOOL CALLBACK TakeVisibleBox(HWND w, LPARAM out)
{
    wchar_t name[16] = {};
    GetClassNameW(w, name, 16);
    if (wcscmp(name, L"#32770") == 0 && IsWindowVisible(w)) {
        *reinterpret_cast<HWND*>(out) = w;
        return FALSE;
    }
    return TRUE;
}

// The visible standard dialog of this thread, or null.
inline HWND FindBox()
{
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), TakeVisibleBox, reinterpret_cast<LPARAM>(&found));
    return found;
}

// The skinned frame of a dialog, or null.
inline TacDialogWnd* FrameOf(HWND dialog)
{
    if (const auto* providers = HookProviders())
        for (TacProvider* p : *providers)
            if (p != nullptr && p->Window() == dialog)
                return p->DialogWnd();
    return nullptr;
}

// Keys as a user types them; call from the input thread.
inline void Key(WORD vk, bool alt = false)
{
    if (alt)
        keybd_event(VK_MENU, 0, 0, 0);
    keybd_event(static_cast<BYTE>(vk), 0, 0, 0);
    keybd_event(static_cast<BYTE>(vk), 0, KEYEVENTF_KEYUP, 0);
    if (alt)
        keybd_event(VK_MENU, 0, KEYEVENTF_KEYUP, 0);
    Sleep(120);
}

inline void ClickAt(POINT p)
{
    // Moved there in two steps: the window under the pointer hears of it
    // before the press, wherever the pointer was.
    SetCursorPos(p.x - 1, p.y);
    mouse_event(MOUSEEVENTF_MOVE, 0, 0, 0, 0);
    Sleep(80);
    SetCursorPos(p.x, p.y);
    mouse_event(MOUSEEVENTF_MOVE, 0, 0, 0, 0);
    Sleep(80);
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    Sleep(80);
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    Sleep(120);
}

// One message box run to its end.
struct BoxRun {
    // Runs on the GUI thread inside the box's loop once the box shows.
    std::function<void(HWND)> Inside;
    // Runs on another thread after Inside: the user's input.
    std::function<void(HWND)> Input;
    int Result = 0;
    // The box was still open long after the input: the test closed it.
    bool Rescued = false;
    HWND Box = nullptr;
};

namespace detail {
inline BoxRun* running = nullptr;
inline std::thread* inputThread = nullptr;
inline std::atomic<bool> inputDone{false};

inline void CALLBACK LookForBox(HWND, UINT, UINT_PTR id, DWORD)
{
    BoxRun* run = running;
    HWND box = FindBox();
    if (run == nullptr || box == nullptr || run->Box != nullptr)
        return;
    KillTimer(nullptr, id);
    run->Box = box;
    // Painted once before anything looks at it.
    testsupport::Pump(150);
    if (run->Inside)
        run->Inside(box);
    inputThread = new std::thread([run, box] {
        if (run->Input)
            run->Input(box);
        // A box the input did not end is ended here, and the test told.
        for (int i = 0; i < 40 && IsWindow(box); ++i)
            Sleep(50);
        if (IsWindow(box)) {
            run->Rescued = true;
            for (int id : {IDCANCEL, IDNO, IDOK, IDIGNORE})
                if (HWND button = GetDlgItem(box, id))
                    PostMessageW(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
        }
        inputDone = true;
    });
}
}  // namespace detail

inline void RunBox(HWND owner, const std::wstring& text, UINT type, BoxRun& run)
{
    detail::running = &run;
    detail::inputDone = false;
    SetTimer(nullptr, 0, 20, detail::LookForBox);
    run.Result = MessageBoxW(owner, text.c_str(), L"Тарамел", type);
    detail::running = nullptr;
    if (detail::inputThread != nullptr) {
        detail::inputThread->join();
        delete detail::inputThread;
        detail::inputThread = nullptr;
    }
    testsupport::Pump(30);
}

class DialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        manager = std::make_unique<TsSkinManager>(nullptr);
        manager->SetActive(false);
        manager->SetSkinDirectory(TARAMEL_SKINS_DIR);
        manager->SetSkinName("Topaz");
        manager->AllowGlowing = false;
        manager->SetActive(true);
        ASSERT_TRUE(manager->SkinReady());
        owner = new TForm(Application);
        owner->AfterConstruction();
        owner->SetCaption("Тарамел");
        owner->SetBounds(40, 40, 420, 300);
        owner->EndLoadingAll();
        owner->Show();
        SetForegroundWindow(owner->Handle());
        testsupport::Pump(60);
    }
    void TearDown() override
    {
        delete owner;
        manager.reset();
        testsupport::Pump(20);
    }
    // The same box with the skin on and off, for the same input.
    int Skinned(UINT type, const std::function<void(HWND)>& input, const std::wstring& text = L"Проба")
    {
        BoxRun run;
        run.Inside = [](HWND box) { EXPECT_NE(FrameOf(box), nullptr) << "the skinned box has its frame"; };
        run.Input = input;
        RunBox(owner->Handle(), text, type, run);
        EXPECT_FALSE(run.Rescued);
        return run.Result;
    }
    int System(UINT type, const std::function<void(HWND)>& input, const std::wstring& text = L"Проба")
    {
        manager->SetActive(false);
        BoxRun run;
        run.Inside = [](HWND box) { EXPECT_EQ(FrameOf(box), nullptr) << "no frame without a skin"; };
        run.Input = input;
        RunBox(owner->Handle(), text, type, run);
        manager->SetActive(true);
        EXPECT_TRUE(manager->SkinReady());
        testsupport::Pump(30);
        return run.Result;
    }

    std::unique_ptr<TsSkinManager> manager;
    TForm* owner = nullptr;
};

}  // namespace taramel::dialogs_test
