// Skinned scroll bars on real windows: the same mouse input on a skinned bar
// and on the system's bar of a twin window gives the window the same scroll
// notifications; the bar is drawn from the skin in each state; any scroll
// state is drawn and operated; a window that goes away in the middle of a
// hover, a press or a drag leaves nothing behind; detaching gives the
// system's bars back; attaching and detaching leaves no objects behind.
#include "tests/scrollbars/ScrollFixture.h"

#include <algorithm>
#include <functional>

#include "engine/ScrollTracking.h"
#include "engine/SkinCommand_win.h"
#include "tests/support/SystemMouse.h"
#include "windows/MainWnd_win.h"
#include "windows/ScrollWnd_win.h"

namespace taramel::scrollbars_test {
namespace {

using testsupport::MouseFromAnotherThread;
using testsupport::Pump;

void Send(DWORD flags, int dx = 0, int dy = 0)
{
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dx = dx;
    in.mi.dy = dy;
    in.mi.dwFlags = flags;
    SendInput(1, &in, sizeof(in));
}

// The pointer moved to (x, y) in one move, as a mouse moves it; call from
// the input thread.
void MovePointer(int x, int y)
{
    const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    Send(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, (x * 65536 + w - 1) / w, (y * 65536 + h - 1) / h);
    Sleep(60);
}

// The left button held at `at` for `holdMs`, moved through `then` (pixels
// along the vertical bar, from the press) and released.
void PressHoldMove(POINT at, int holdMs, std::initializer_list<int> then = {},
                   const std::function<void()>& whileHeld = {})
{
    // From beside the bar, so that the window under the pointer is found
    // afresh.
    MovePointer(at.x - 40, at.y);
    MovePointer(at.x, at.y);
    Send(MOUSEEVENTF_LEFTDOWN);
    Sleep(holdMs);
    if (whileHeld)
        whileHeld();
    for (const int dy : then)
        MovePointer(at.x, at.y + dy);
    Send(MOUSEEVENTF_LEFTUP);
    Sleep(80);
}

// The notifications that tell the window something new: the system's bar
// also reports a dragged thumb that moved without changing the position
// (and always the first move), the skinned one only changes.
std::vector<TScrollNote> Changes(const std::vector<TScrollNote>& notes, int startPos)
{
    std::vector<TScrollNote> out;
    int last = startPos;
    for (const TScrollNote& n : notes) {
        if (n.code == SB_THUMBTRACK) {
            if (n.position == last)
                continue;
            last = n.position;
        }
        out.push_back(n);
    }
    return out;
}

class SameInput : public ScrolledWindows {
protected:
    // The system lays a bar over a thin border (and one bar over the other's
    // end) by a pixel; the skinned bars keep inside the frame. Twins with a
    // sunken edge and one bar have the same bar both ways.
    DWORD Style() const override { return WS_VSCROLL; }
    DWORD ExStyle() const override { return WS_EX_CLIENTEDGE; }

    // Runs the same input against both twins (`input` gets the twin) and
    // returns what the skinned one got; the system's is in plainState.
    void RunOnBoth(const std::function<void(HWND)>& input)
    {
        for (HWND w : {skinned, plain}) {
            MouseFromAnotherThread([&] { input(w); });
            Pump(50);
        }
        // The system's modal tracking ended too.
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_TRUE(ThreadScrollTracker().Idle());
    }
    int Arrow() const { return GetSystemMetrics(SM_CXVSCROLL); }
    // The thumb of page 10 over 0..99 at position 0: its middle along the bar.
    int ThumbMiddle() const
    {
        const int t = VertBarLength(skinned) - 2 * Arrow();
        return Arrow() + MulDiv(10, t, 100) / 2;
    }
};

TEST_F(SameInput, TheWrapperTookTheRoomTheSystemsBarsTake)
{
    ASSERT_NE(TacMainWnd::FromWindow(skinned), nullptr);
    EXPECT_EQ(TacMainWnd::FromWindow(plain), nullptr);
    RECT a, b;
    GetClientRect(skinned, &a);
    GetClientRect(plain, &b);
    EXPECT_EQ(a.right, b.right);
    EXPECT_EQ(a.bottom, b.bottom);
    EXPECT_EQ(a.right, kWidth - 4 - GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_EQ(a.bottom, kHeight - 4);
    // The style still asks for the bar, and the scroll state stays the system's.
    EXPECT_NE(GetWindowLongPtrW(skinned, GWL_STYLE) & WS_VSCROLL, 0);
    RECT window;
    GetWindowRect(skinned, &window);
    const POINT p = OnVertBar(skinned, 50);
    EXPECT_EQ(SendMessageW(skinned, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)), HTVSCROLL);
    EXPECT_EQ(SendMessageW(skinned, WM_NCHITTEST, 0, MAKELPARAM(window.left + 20, window.top + 20)), HTCLIENT);
}

TEST_F(SameInput, ThumbDragSendsTheSystemsSequence)
{
    // The same messages queued for each twin (a real pointer under X comes
    // back through old places now and then, differently each run): a press
    // on the thumb's middle, moves down the bar, back up and past its end,
    // a release. The system's bar runs them in its own tracking loop.
    for (HWND w : {skinned, plain}) {
        const POINT press = OnVertBar(w, ThumbMiddle());
        POINT client = press;
        ScreenToClient(w, &client);
        PostMessageW(w, WM_NCLBUTTONDOWN, HTVSCROLL, MAKELPARAM(press.x, press.y));
        for (const int dy : {1, 7, 19, 30, 45, 44, 61, 80, 95, 60, 200, 130})
            PostMessageW(w, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(client.x, client.y + dy));
        PostMessageW(w, WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y + 130));
        Pump(150);
    }
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_TRUE(ThreadScrollTracker().Idle());
    ASSERT_GE(plainState.notes.size(), 4u) << Describe(plainState.notes);
    EXPECT_EQ(Describe(skinnedState.notes), Describe(Changes(plainState.notes, 0)));
    EXPECT_EQ(skinnedState.notes.back().code, SB_ENDSCROLL);
    EXPECT_EQ(skinnedState.notes[skinnedState.notes.size() - 2].code, SB_THUMBPOSITION);
    EXPECT_EQ(Pos(skinned, SB_VERT), Pos(plain, SB_VERT));
    // The window set its position with a redraw on each step: the system
    // drew its own bar each time, and the skinned one covered it.
    EXPECT_EQ(ForeignPixelInBar(skinned), "");
    EXPECT_GT(Pos(skinned, SB_VERT), 40);
}

TEST_F(SameInput, HeldTrackPagesUntilTheThumbReachesTheMouse)
{
    // Read while the track is still held, the pages done: each page had the
    // window set its position with a redraw, the system drew its bar, and
    // the skinned one covered it.
    std::string heldLook;
    RunOnBoth([&](HWND w) {
        PressHoldMove(OnVertBar(w, VertBarLength(w) - Arrow() - 4), 1500, {}, [&] {
            if (w == skinned)
                heldLook = ForeignPixelInBar(skinned);
        });
    });
    EXPECT_EQ(heldLook, "");
    // Pages until the thumb stands under the mouse, then the end.
    ASSERT_GE(plainState.notes.size(), 5u) << Describe(plainState.notes);
    EXPECT_EQ(Describe(skinnedState.notes), Describe(plainState.notes));
    EXPECT_EQ(Pos(skinned, SB_VERT), 90);
    EXPECT_EQ(Pos(plain, SB_VERT), 90);
    EXPECT_EQ(ForeignPixelInBar(skinned), "");
}

TEST_F(SameInput, ClickedArrowStepsOnce)
{
    RunOnBoth([&](HWND w) { PressHoldMove(OnVertBar(w, VertBarLength(w) - 4), 60); });
    EXPECT_EQ(Describe(skinnedState.notes), Describe(plainState.notes));
    EXPECT_EQ(Describe(skinnedState.notes), "V1(0) V8(0) ");
}

TEST_F(SameInput, HeldArrowRepeatsAtOnceAfter300MsThenEvery55Ms)
{
    // The system repeats at a pace of its own: the sequences share their
    // shape (line steps, then the end), the count follows each one's pace.
    // While it repeats, each step has the window set its position with a
    // redraw (the system draws its bar) and the skinned bar cover it at once:
    // a look read between two steps shows only the skin. (A read may fall
    // between the two paints of one step; the next one cannot.)
    std::string heldLook;
    RunOnBoth([&](HWND w) {
        PressHoldMove(OnVertBar(w, VertBarLength(w) - 4), 700, {}, [&] {
            if (w != skinned)
                return;
            heldLook = ForeignPixelInBar(skinned);
            if (!heldLook.empty()) {
                Sleep(20);
                heldLook = ForeignPixelInBar(skinned);
            }
        });
    });
    EXPECT_EQ(heldLook, "");
    for (const auto* notes : {&skinnedState.notes, &plainState.notes}) {
        ASSERT_GE(notes->size(), 4u) << Describe(*notes);
        for (std::size_t i = 0; i + 1 < notes->size(); ++i)
            EXPECT_EQ((*notes)[i].code, SB_LINEDOWN) << Describe(*notes);
        EXPECT_EQ(notes->back().code, SB_ENDSCROLL);
    }
    // At once, 300 ms later, then every 55 ms. Timers come late on a busy
    // machine, never early, so only the least gaps are pinned here (the
    // tracker's own tests pin the pace on a clock of their own).
    const auto& notes = skinnedState.notes;
    ASSERT_GE(notes.size(), 4u);
    const auto gap = [&](std::size_t i) { return static_cast<int>(notes[i].at - notes[i - 1].at); };
    EXPECT_GE(gap(1), 290);
    // A late tick leaves the next one less of a wait: the repeats are
    // counted from the first.
    for (std::size_t i = 2; i + 1 < notes.size(); ++i)
        EXPECT_GE(static_cast<int>(notes[i].at - notes[1].at), 55 * static_cast<int>(i - 1) - 10) << i;
    EXPECT_LE(notes.size() - 1, 10u) << Describe(notes);
}

TEST_F(ScrolledWindows, RoomOfTheBarsIsTheSystemsAtEverySize)
{
    // Around the sizes where a bar no longer fits: each skinned twin gets
    // the client area its system twin gets, and no bar where it gets none.
    const int v = GetSystemMetrics(SM_CXVSCROLL), h = GetSystemMetrics(SM_CYHSCROLL);
    const SIZE sizes[] = {{2 + v - 1, 60}, {2 + v, 60}, {2 + v + 1, 60}, {60, 2 + h - 1}, {60, 2 + h},
                          {60, 2 + h + 1}, {2 + v, 2 + h}, {2 + v + 1, 2 + h + 1}, {2, 2}, {0, 0}};
    for (const SIZE size : sizes) {
        SCOPED_TRACE(std::to_string(size.cx) + " x " + std::to_string(size.cy));
        TScrolledState a, b;
        HWND skinnedTwin = MakeScrolled(10, a, size.cx, size.cy);
        HWND plainTwin = MakeScrolled(300, b, size.cx, size.cy);
        auto twinWrapper = ScrollWrapperMaker()(skinnedTwin, *skinData);
        RECT mine, theirs;
        GetClientRect(skinnedTwin, &mine);
        GetClientRect(plainTwin, &theirs);
        EXPECT_EQ(mine.right, theirs.right);
        EXPECT_EQ(mine.bottom, theirs.bottom);
        RedrawWindow(skinnedTwin, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        twinWrapper.reset();
        DestroyWindow(skinnedTwin);
        DestroyWindow(plainTwin);
    }
}

class LeftBar : public ScrolledWindows {
protected:
    DWORD ExStyle() const override { return WS_EX_LEFTSCROLLBAR; }
};

TEST_F(LeftBar, VerticalBarAndCornerOnTheLeft)
{
    RECT mine, theirs, window;
    GetClientRect(skinned, &mine);
    GetClientRect(plain, &theirs);
    EXPECT_EQ(mine.right, theirs.right);
    EXPECT_EQ(mine.bottom, theirs.bottom);
    POINT origin{0, 0}, plainOrigin{0, 0};
    ClientToScreen(skinned, &origin);
    ClientToScreen(plain, &plainOrigin);
    GetWindowRect(skinned, &window);
    RECT plainWindow;
    GetWindowRect(plain, &plainWindow);
    EXPECT_EQ(origin.x - window.left, plainOrigin.x - plainWindow.left);
    const int v = GetSystemMetrics(SM_CXVSCROLL);
    EXPECT_EQ(origin.x - window.left, 1 + v);
    // The bar in the left border's room, the corner under it.
    const TScreenPixels pixels(skinned);
    EXPECT_EQ(pixels.At(2, 2), kArrow);
    EXPECT_EQ(pixels.At(2, kHeight - 3), 0xFFFFFFu);
    EXPECT_EQ(pixels.At(1 + v + 2, kHeight - 3), kArrow);
    EXPECT_EQ(SendMessageW(skinned, WM_NCHITTEST, 0, MAKELPARAM(window.left + 3, window.top + 60)), HTVSCROLL);
    EXPECT_EQ(SendMessageW(skinned, WM_NCHITTEST, 0, MAKELPARAM(window.right - 10, window.top + 60)), HTCLIENT);
}

TEST_F(ScrolledWindows, PositionsBeyond16BitsReachAWindowThatTakesThemWhole)
{
    // The thumb dragged to the end of a range of 200001 positions: a window
    // that answers the begin command with 1 gets the whole position in
    // lParam (its low 16 bits in wParam); any other the position held to
    // 0xFFFF in wParam, and the whole one from the scroll state.
    for (const bool whole : {true, false}) {
        SCOPED_TRACE(whole ? "whole" : "held");
        skinnedState = {};
        skinnedState.wholePositions = whole;
        SetRange(skinned, SB_VERT, 0, 200000, 1000, 0);
        const int a = GetSystemMetrics(SM_CXVSCROLL), t = VertBarLength(skinned) - 2 * a;
        const POINT press = OnVertBar(skinned, a + MulDiv(1000, t, 200001) / 2 + 5);
        POINT client = press;
        ScreenToClient(skinned, &client);
        SendMessageW(skinned, WM_NCLBUTTONDOWN, HTVSCROLL, MAKELPARAM(press.x, press.y));
        SendMessageW(skinned, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(client.x, client.y + 1000));
        SendMessageW(skinned, WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y + 1000));
        ASSERT_EQ(skinnedState.notes.size(), 3u) << Describe(skinnedState.notes);
        const TScrollNote& track = skinnedState.notes[0];
        EXPECT_EQ(track.code, SB_THUMBTRACK);
        EXPECT_EQ(track.position, whole ? (199001 & 0xFFFF) : 0xFFFF);
        EXPECT_EQ(track.lParam, whole ? 199001 : 0);
        EXPECT_EQ(skinnedState.notes[1].code, SB_THUMBPOSITION);
        EXPECT_EQ(skinnedState.notes[1].lParam, whole ? 199001 : 0);
        EXPECT_EQ(Pos(skinned, SB_VERT), 199001);
    }
}

// The same along the horizontal bar, which notifies with WM_HSCROLL.
class SameInputAcross : public ScrolledWindows {
protected:
    DWORD Style() const override { return WS_HSCROLL; }
    DWORD ExStyle() const override { return WS_EX_CLIENTEDGE; }
    // A point of the horizontal bar, `along` pixels from its left, on the
    // screen (under the client area, the bar's middle row).
    static POINT OnHorzBar(HWND w, int along)
    {
        RECT client;
        GetClientRect(w, &client);
        POINT p{along, client.bottom + GetSystemMetrics(SM_CYHSCROLL) / 2};
        ClientToScreen(w, &p);
        return p;
    }
};

TEST_F(SameInputAcross, ThumbDragSendsTheSystemsSequence)
{
    const int a = GetSystemMetrics(SM_CXHSCROLL);
    for (HWND w : {skinned, plain}) {
        SetRange(w, SB_HORZ, 0, 99, 10, 20);
        RECT client;
        GetClientRect(w, &client);
        const int t = client.right - 2 * a, l = MulDiv(10, t, 100);
        const POINT press = OnHorzBar(w, a + MulDiv(20, t - l, 90) + l / 2);
        POINT at = press;
        ScreenToClient(w, &at);
        PostMessageW(w, WM_NCLBUTTONDOWN, HTHSCROLL, MAKELPARAM(press.x, press.y));
        // Kept within the bar's length: the system's thumb snaps back when
        // the mouse goes far beyond the bar's ends, the skinned one stays at
        // the end (it never snaps back).
        for (const int dx : {3, 17, 40, -30, -100, 60, 140, 170, 90})
            PostMessageW(w, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(at.x + dx, at.y));
        PostMessageW(w, WM_LBUTTONUP, 0, MAKELPARAM(at.x + 90, at.y));
        Pump(150);
    }
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_TRUE(ThreadScrollTracker().Idle());
    ASSERT_GE(plainState.notes.size(), 4u) << Describe(plainState.notes);
    EXPECT_EQ(skinnedState.notes.front().message, static_cast<UINT>(WM_HSCROLL));
    EXPECT_EQ(Describe(skinnedState.notes), Describe(Changes(plainState.notes, 20)));
    EXPECT_EQ(Pos(skinned, SB_HORZ), Pos(plain, SB_HORZ));
}

TEST_F(SameInputAcross, ClickedTrackPagesOnce)
{
    for (HWND w : {skinned, plain}) {
        SetRange(w, SB_HORZ, 0, 99, 10, 50);
        RECT client;
        GetClientRect(w, &client);
        const POINT left = OnHorzBar(w, GetSystemMetrics(SM_CXHSCROLL) + 3);
        POINT at = left;
        ScreenToClient(w, &at);
        PostMessageW(w, WM_NCLBUTTONDOWN, HTHSCROLL, MAKELPARAM(left.x, left.y));
        PostMessageW(w, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        Pump(100);
    }
    EXPECT_EQ(Describe(skinnedState.notes), Describe(plainState.notes));
    EXPECT_EQ(Describe(skinnedState.notes), "H2(0) H8(0) ");
}

class SkinnedLook : public ScrolledWindows {
protected:
    // A pixel of the vertical bar's middle column, `along` from its top.
    COLORREF VertAt(int along, int across = 1)
    {
        GdiFlush();
        const RECT bar = VertBar(skinned);
        return TScreenPixels(skinned).At(bar.left + across, bar.top + along);
    }
    int Middle() const { return GetSystemMetrics(SM_CXVSCROLL) / 2; }
    int Arrow() const { return GetSystemMetrics(SM_CXVSCROLL); }
};

TEST_F(SkinnedLook, EveryPartIsDrawnFromTheSkin)
{
    SetRange(skinned, SB_VERT, 0, 99, 10, 45);
    RedrawWindow(skinned, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    Pump(50);
    const int a = Arrow(), length = VertBarLength(skinned), t = length - 2 * a;
    const int l = MulDiv(10, t, 100), p = MulDiv(45, t - l, 90);
    EXPECT_EQ(VertAt(1), kArrow);
    EXPECT_EQ(VertAt(a / 2, Middle()), kGlyph[0]);
    EXPECT_EQ(VertAt(a + 1), kTrack1);
    EXPECT_EQ(VertAt(a + p - 1), kTrack1);
    EXPECT_EQ(VertAt(a + p), kThumb);
    EXPECT_EQ(VertAt(a + p + l - 1), kThumb);
    EXPECT_EQ(VertAt(a + p + l), kTrack2);
    EXPECT_EQ(VertAt(length - a - 1), kTrack2);
    EXPECT_EQ(VertAt(length - 1), kArrow);
    // The horizontal bar too, and the corner shows the host's white.
    RECT window;
    GetWindowRect(skinned, &window);
    const TScreenPixels pixels(skinned);
    const int bottom = window.bottom - window.top - 2;
    EXPECT_EQ(pixels.At(2, bottom), kArrow);
    EXPECT_EQ(pixels.At(kWidth - 3, bottom), 0xFFFFFFu);
}

TEST_F(SkinnedLook, HotArrowPressedThumbAndDisabledBar)
{
    const int length = VertBarLength(skinned);
    // Hot: the mouse over the second arrow, back to normal once it leaves.
    MouseFromAnotherThread([&] {
        const POINT p = OnVertBar(skinned, length - 4);
        MovePointer(p.x - 40, p.y);
        MovePointer(p.x, p.y);
        Sleep(100);
    });
    EXPECT_TRUE(ThreadScrollTracker().Hovering(*dynamic_cast<TacScrollWnd*>(wrapper.get())));
    EXPECT_EQ(VertAt(length - 2), kArrowHot);
    EXPECT_EQ(VertAt(length - Arrow() / 2 - 1, Middle()), kGlyph[1]);
    MouseFromAnotherThread([&] { MovePointer(50, 600); });
    Pump(100);
    EXPECT_TRUE(ThreadScrollTracker().Idle());
    EXPECT_EQ(VertAt(length - 2), kArrow);

    // Pressed: the thumb held (read while the button is down).
    COLORREF thumbHeld = 0, glyphHeld = 0;
    const int a = Arrow(), l = MulDiv(10, length - 2 * a, 100);
    MouseFromAnotherThread([&] {
        const POINT p = OnVertBar(skinned, a + l / 2);
        MovePointer(p.x, p.y);
        Send(MOUSEEVENTF_LEFTDOWN);
        Sleep(150);
        const RECT bar = VertBar(skinned);
        const TScreenPixels pixels(skinned);
        thumbHeld = pixels.At(bar.left + 1, bar.top + a + 1);
        glyphHeld = pixels.At(bar.left + Middle(), bar.top + a + l / 2);
        Send(MOUSEEVENTF_LEFTUP);
        Sleep(80);
    });
    EXPECT_EQ(thumbHeld, kThumbHot);
    EXPECT_EQ(glyphHeld, kGlyph[2]);

    // Disabled: the bar washed toward the white behind it (keeps 153/256),
    // answers no hit test and takes no press.
    EnableScrollBar(skinned, SB_VERT, ESB_DISABLE_BOTH);
    RedrawWindow(skinned, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    Pump(50);
    EXPECT_EQ(VertAt(1), WashedOverWhite(kArrow));
    const POINT p = OnVertBar(skinned, 60);
    EXPECT_EQ(SendMessageW(skinned, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)), HTNOWHERE);
}

TEST_F(SkinnedLook, AnyScrollStateIsDrawnAndOperated)
{
    struct Case {
        int min, max;
        UINT page;
        int pos;
    };
    const Case cases[] = {
        {0, 0, 0, 0},                    // one position, no page
        {0, 99, 0, 99},                  // no page: a thumb an arrow long at the end
        {0, 99, 100, 0},                 // the page covers the range: no thumb
        {0, 99, 500, 50},                // a page beyond the range
        {50, 10, 5, 20},                 // the minimum above the maximum
        {INT_MIN, INT_MAX, 0, 0},        // the whole int range
        {INT_MIN, INT_MAX, 0x7FFFFFFF, INT_MAX},
        {INT_MAX - 5, INT_MAX, 2, INT_MAX},
        {-100000, 100000, 1, -100000},   // positions beyond 16 bits
    };
    const int length = VertBarLength(skinned);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max) + " page " + std::to_string(c.page) +
                     " pos " + std::to_string(c.pos));
        SetRange(skinned, SB_VERT, c.min, c.max, c.page, c.pos);
        RedrawWindow(skinned, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        // Every pixel of the bar's column comes from the skin (the thumb
        // may be anywhere; nothing else shows).
        ASSERT_EQ(ForeignPixelInBar(skinned), "");
        // Pressed everywhere along the bar, dragged past both ends.
        for (int along : {2, length / 4, length / 2, length - length / 4, length - 2}) {
            const POINT p = OnVertBar(skinned, along);
            SendMessageW(skinned, WM_NCLBUTTONDOWN, HTVSCROLL, MAKELPARAM(p.x, p.y));
            RECT window;
            GetWindowRect(skinned, &window);
            POINT client{p.x, p.y + 1000};
            ScreenToClient(skinned, &client);
            SendMessageW(skinned, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(client.x, client.y));
            client.y -= 3000;
            SendMessageW(skinned, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(client.x, client.y));
            SendMessageW(skinned, WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y));
            ASSERT_FALSE(ThreadScrollTracker().Pressing(*dynamic_cast<TacScrollWnd*>(wrapper.get())));
            ASSERT_EQ(GetCapture(), nullptr);
            ASSERT_EQ(ForeignPixelInBar(skinned), "") << "after a press at " << along;
        }
        ASSERT_TRUE(IsWindow(skinned));
    }
}

TEST_F(SkinnedLook, TheWindowsOwnTimersKeepTheirIdsAndRepaintNothingUnchanged)
{
    // A mark drawn over the bar's track shows whether the bar was painted
    // again.
    auto mark = [&] {
        const RECT bar = VertBar(skinned);
        HDC dc = GetWindowDC(skinned);
        const RECT r{bar.left, bar.top + 80, bar.right, bar.top + 90};
        FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        ReleaseDC(skinned, dc);
        GdiFlush();
    };
    // The ids a window might pick for itself, the wrapper's own among them
    // in a simpler design, ticking while an arrow is held.
    const POINT p = OnVertBar(skinned, 4);
    SetCursorPos(p.x, p.y);
    SendMessageW(skinned, WM_NCLBUTTONDOWN, HTVSCROLL, MAKELPARAM(p.x, p.y));
    for (UINT_PTR id : {UINT_PTR{1}, UINT_PTR{0xFFF2}, UINT_PTR{0xFFFD}, UINT_PTR{0xFFFE}})
        SetTimer(skinned, id, 20, nullptr);
    Pump(500);
    SendMessageW(skinned, WM_LBUTTONUP, 0, 0);
    for (UINT_PTR id : {UINT_PTR{1}, UINT_PTR{0xFFF2}, UINT_PTR{0xFFFD}, UINT_PTR{0xFFFE}})
        EXPECT_NE(std::count(skinnedState.timers.begin(), skinnedState.timers.end(), id), 0) << id;
    // The held arrow went on repeating beside them (the position is held at
    // 0 by the range, so count the notifications).
    EXPECT_GE(skinnedState.notes.size(), 4u) << Describe(skinnedState.notes);

    // Ticks that change nothing leave the bar alone; a tick that scrolls
    // has it painted.
    MouseFromAnotherThread([] { MovePointer(5, 700); });
    testsupport::PumpUntil([] { return ThreadScrollTracker().Idle(); }, 2000);
    ASSERT_TRUE(ThreadScrollTracker().Idle());
    Pump(100);
    mark();
    Pump(200);
    EXPECT_EQ(VertAt(85), 0u);
    skinnedState.scrollOnTimer = true;
    Pump(200);
    EXPECT_NE(VertAt(85), 0u);
    for (UINT_PTR id : {UINT_PTR{1}, UINT_PTR{0xFFF2}, UINT_PTR{0xFFFD}, UINT_PTR{0xFFFE}})
        KillTimer(skinned, id);
}

TEST_F(SkinnedLook, GripInTheCornerOnlyWhereTheFormsCornerIs)
{
    RECT hostClient;
    GetClientRect(host, &hostClient);
    RECT window;
    GetWindowRect(skinned, &window);
    const int corner = GetSystemMetrics(SM_CXVSCROLL);
    const POINT inCorner{window.right - 3, window.bottom - 3};
    EXPECT_NE(SendMessageW(skinned, WM_NCHITTEST, 0, MAKELPARAM(inCorner.x, inCorner.y)), HTBOTTOMRIGHT);
    EXPECT_EQ(TScreenPixels(skinned).At(kWidth - 3, kHeight - 3), 0xFFFFFFu);
    // Moved to the host's bottom-right corner, the square shows the grip.
    SetWindowPos(skinned, nullptr, hostClient.right - kWidth, hostClient.bottom - kHeight, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER);
    RedrawWindow(skinned, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    Pump(50);
    GetWindowRect(skinned, &window);
    EXPECT_EQ(SendMessageW(skinned, WM_NCHITTEST, 0, MAKELPARAM(window.right - 3, window.bottom - 3)), HTBOTTOMRIGHT);
    const TScreenPixels pixels(skinned);
    EXPECT_EQ(pixels.At(kWidth - 3, kHeight - 3), 0x00EE00u);
    EXPECT_EQ(pixels.At(kWidth - 2 - corner + 1, kHeight - 2 - corner + 1), 0xFFFFFFu);
}

class GoneMidway : public ScrolledWindows {
protected:
    // After `start` (a hover, a press or a drag of the skinned twin), the
    // window goes: nothing of it may be left.
    void DestroyDuring(const std::function<void()>& start)
    {
        start();
        DestroyWindow(skinned);
        EXPECT_TRUE(ThreadScrollTracker().Idle());
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_TRUE(wrapper->Detached());
        // No timer of the dead window's ticks on, and another wrapped
        // window hovers, presses and releases on a clean tracker.
        Pump(400);
        auto other = ScrollWrapperMaker()(plain, *skinData);
        ASSERT_NE(other, nullptr);
        const POINT p = OnVertBar(plain, VertBarLength(plain) - 4);
        SendMessageW(plain, WM_NCMOUSEMOVE, HTVSCROLL, MAKELPARAM(p.x, p.y));
        SendMessageW(plain, WM_NCLBUTTONDOWN, HTVSCROLL, MAKELPARAM(p.x, p.y));
        SendMessageW(plain, WM_LBUTTONUP, 0, 0);
        EXPECT_EQ(Describe(plainState.notes), "V1(0) V8(0) ");
        other.reset();
    }
    LPARAM At(int along) const
    {
        const POINT p = OnVertBar(skinned, along);
        return MAKELPARAM(p.x, p.y);
    }
};

TEST_F(GoneMidway, DuringAHover)
{
    DestroyDuring([&] {
        SendMessageW(skinned, WM_NCMOUSEMOVE, HTVSCROLL, At(4));
        ASSERT_FALSE(ThreadScrollTracker().Idle());
    });
}

TEST_F(GoneMidway, DuringAHeldArrow)
{
    DestroyDuring([&] {
        const POINT p = OnVertBar(skinned, 4);
        SetCursorPos(p.x, p.y);
        SendMessageW(skinned, WM_NCLBUTTONDOWN, HTVSCROLL, At(4));
        ASSERT_EQ(GetCapture(), skinned);
        Pump(350);  // repeating by now
        ASSERT_GE(skinnedState.notes.size(), 2u);
    });
}

TEST_F(GoneMidway, DuringAThumbDrag)
{
    DestroyDuring([&] {
        const int a = GetSystemMetrics(SM_CXVSCROLL);
        SendMessageW(skinned, WM_NCLBUTTONDOWN, HTVSCROLL, At(a + 3));
        ASSERT_TRUE(ThreadScrollTracker().DraggingThumb(*dynamic_cast<TacScrollWnd*>(wrapper.get())));
    });
}

TEST_F(GoneMidway, InsideItsOwnScrollNotification)
{
    skinnedState.destroyOnNote = true;
    SendMessageW(skinned, WM_NCLBUTTONDOWN, HTVSCROLL, At(4));
    EXPECT_FALSE(IsWindow(skinned));
    EXPECT_TRUE(ThreadScrollTracker().Idle());
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(skinnedState.notes.size(), 1u);
    Pump(400);
}

TEST_F(ScrolledWindows, DetachGivesTheSystemsBarsBack)
{
    RECT wrappedClient;
    GetClientRect(skinned, &wrappedClient);
    const RECT bar = VertBar(skinned);
    EXPECT_EQ(TScreenPixels(skinned).At(bar.left + 1, bar.top + 1), kArrow);
    wrapper.reset();
    Pump(50);
    EXPECT_EQ(TacMainWnd::FromWindow(skinned), nullptr);
    RECT client, plainClient;
    GetClientRect(skinned, &client);
    GetClientRect(plain, &plainClient);
    EXPECT_EQ(client.right, plainClient.right);
    EXPECT_EQ(client.bottom, plainClient.bottom);
    EXPECT_EQ(client.right, wrappedClient.right);
    // The system draws its own bar there again, and runs it.
    EXPECT_NE(TScreenPixels(skinned).At(bar.left + 1, bar.top + 1), kArrow);
    const POINT p = OnVertBar(skinned, 50);
    EXPECT_EQ(SendMessageW(skinned, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)), HTVSCROLL);
    MouseFromAnotherThread([&] { PressHoldMove(OnVertBar(skinned, VertBarLength(skinned) - 4), 60); });
    EXPECT_EQ(Describe(skinnedState.notes), "V1(0) V8(0) ");
}

TEST_F(ScrolledWindows, SkinRemovedAndBackTheBarsFollow)
{
    const RECT bar = VertBar(skinned);
    manager->SetActive(false);
    SendMessageW(skinned, SM_ALPHACMD, MakeSkinWParam(CMD_REMOVE_SKIN), reinterpret_cast<LPARAM>(manager.get()));
    Pump(50);
    EXPECT_NE(TScreenPixels(skinned).At(bar.left + 1, bar.top + 1), kArrow);
    const POINT p = OnVertBar(skinned, 50);
    EXPECT_EQ(SendMessageW(skinned, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)), HTVSCROLL);
    manager->SetActive(true);
    SendMessageW(skinned, SM_ALPHACMD, MakeSkinWParam(CMD_NEW_SKIN), reinterpret_cast<LPARAM>(manager.get()));
    Pump(50);
    EXPECT_EQ(TScreenPixels(skinned).At(bar.left + 1, bar.top + 1), kArrow);
}

TEST_F(ScrolledWindows, ThousandAttachDetachCyclesLeaveNothing)
{
    for (int i = 0; i < 10; ++i) {
        wrapper.reset();
        Wrap();
    }
    Pump(50);
    const TObjectCounts before = TObjectCounts::Take();
    for (int i = 0; i < 1000; ++i) {
        wrapper.reset();
        Wrap();
        if (i % 100 == 0)
            Pump(5);
    }
    Pump(50);
    const TObjectCounts after = TObjectCounts::Take();
    EXPECT_EQ(after.gdi, before.gdi);
    EXPECT_EQ(after.user, before.user);
    EXPECT_LE(after.handles, before.handles + 2);
    EXPECT_NE(TacMainWnd::FromWindow(skinned), nullptr);
}

}  // namespace
}  // namespace taramel::scrollbars_test
