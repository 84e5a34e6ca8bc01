// The scroll-bar mouse behaviour on a window of its own with a clock of its
// own: a vertical bar 200 px long (arrows 17) over a range 0..99 with a page
// of 10. Held arrows and tracks step at once, after 300 ms and then every
// 55 ms while the mouse stays on them; a dragged thumb sends a track
// notification per new position and one position and one end on release;
// hover and press follow the mouse; a window that goes away mid-press or
// mid-hover is never touched again; positions above 0xFFFF are packed.
#include "engine/ScrollTracking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace taramel {
namespace {

struct Sent {
    int Time;
    TScrollCode Code;
    int Position;
    bool operator==(const Sent&) const = default;
};

// A window with a vertical bar at (0, 0)-(17, 200) that scrolls as a list
// would: a line is 1, a page is the page, the thumb's final position is taken.
class FakeWindow : public ScrollTrackingHost {
public:
    explicit FakeWindow(ScrollTracker& tracker) : tracker_(tracker) {}

    ScrollInfo Info{0, 99, 10, 0, 0};
    TPoint Cursor{8, 0};
    bool Enabled = true;
    std::array<bool, 2> ArrowOff{false, false};
    int Now = 0;
    std::vector<Sent> Notes;
    std::vector<ScrollBarLook> Paints;
    bool Captured = false;
    bool Gone = false;  // touching a window that went away fails the test
    std::array<int, stTimerCount> Due{-1, -1, -1};
    std::array<int, stTimerCount> Period{0, 0, 0};

    ScrollBarLayout BarLayout(TScrollOrientation o) override
    {
        Touch();
        return LayoutScrollBar({0, 0, 17, 200}, o, 17, Info);
    }
    ScrollInfo BarInfo(TScrollOrientation) override { return Touch(), Info; }
    bool BarEnabled(TScrollOrientation) override { return Touch(), Enabled; }
    bool ArrowDisabled(TScrollOrientation, TScrollPart a) override { return Touch(), ArrowOff[a == spSecondArrow]; }
    void Notify(TScrollOrientation, TScrollCode code, int position) override
    {
        Touch();
        Notes.push_back({Now, code, position});
        const int last = Info.Max - std::max(Info.Page, 1) + 1;
        auto move = [&](int to) { Info.Pos = std::clamp(to, Info.Min, last); };
        switch (code) {
        case scLineUp: move(Info.Pos - 1); break;
        case scLineDown: move(Info.Pos + 1); break;
        case scPageUp: move(Info.Pos - Info.Page); break;
        case scPageDown: move(Info.Pos + Info.Page); break;
        case scThumbPosition: move(position); break;
        default: break;
        }
    }
    void RepaintBar(TScrollOrientation o) override { Touch(), Paints.push_back(tracker_.LookOf(*this, o)); }
    void StartTimer(TScrollTimer t, int ms) override { Touch(), Due[t] = Now + ms, Period[t] = ms; }
    void StopTimer(TScrollTimer t) override { Touch(), Due[t] = -1; }
    void Capture(bool take) override { Touch(), Captured = take; }
    TPoint CursorPos() override { return Touch(), Cursor; }

    // Lets the clock run to `end`, ticking the timers that fall due.
    void RunUntil(int end)
    {
        for (;;) {
            int next = -1;
            for (int t = 0; t < stTimerCount; ++t)
                if (Due[t] >= 0 && Due[t] <= end && (next < 0 || Due[t] < Due[next]))
                    next = t;
            if (next < 0)
                break;
            Now = Due[next];
            Due[next] += Period[next];
            tracker_.Timer(*this, static_cast<TScrollTimer>(next));
        }
        Now = end;
    }
    std::vector<int> TimesOf(TScrollCode code) const
    {
        std::vector<int> times;
        for (const Sent& s : Notes)
            if (s.Code == code)
                times.push_back(s.Time);
        return times;
    }

private:
    void Touch() const { EXPECT_FALSE(Gone) << "a window that went away was used"; }
    ScrollTracker& tracker_;
};

TEST(ScrollTracking, HeldArrowStepsAtOnceAfter300MsThenEvery55WhileOnIt)
{
    ScrollTracker tracker;
    FakeWindow w(tracker);
    w.Cursor = {8, 190};  // the second arrow
    ASSERT_TRUE(tracker.Press(w, soVertical, w.Cursor));
    EXPECT_TRUE(w.Captured);
    w.RunUntil(360);
    EXPECT_EQ(w.TimesOf(scLineDown), (std::vector<int>{0, 300, 355}));
    // Off the arrow: the pressed look goes, the repeats pause.
    w.Cursor = {8, 100};
    tracker.MouseMove(w, w.Cursor);
    EXPECT_EQ(tracker.LookOf(w, soVertical).Pressed, spNone);
    w.RunUntil(480);
    EXPECT_EQ(w.TimesOf(scLineDown).size(), 3u);
    // Back on it: they resume at the pace already running.
    w.Cursor = {8, 190};
    tracker.MouseMove(w, w.Cursor);
    EXPECT_EQ(tracker.LookOf(w, soVertical).Pressed, spSecondArrow);
    w.RunUntil(600);
    EXPECT_EQ(w.TimesOf(scLineDown), (std::vector<int>{0, 300, 355, 520, 575}));
    EXPECT_EQ(w.Info.Pos, 5);
    ASSERT_TRUE(tracker.Release(w));
    EXPECT_FALSE(w.Captured);
    EXPECT_EQ(w.Notes.back(), (Sent{600, scEndScroll, 0}));
    EXPECT_EQ(w.Due, (std::array<int, stTimerCount>{-1, -1, -1}));
    EXPECT_TRUE(tracker.Idle());
    EXPECT_EQ(tracker.LookOf(w, soVertical).Pressed, spNone);
}

TEST(ScrollTracking, HeldTrackPagesUntilTheThumbReachesTheMouse)
{
    ScrollTracker tracker;
    FakeWindow w(tracker);
    w.Cursor = {8, 180};
    ASSERT_TRUE(tracker.Press(w, soVertical, w.Cursor));
    w.RunUntil(2000);
    // Pages to 90, where the thumb [166, 183) lies under the mouse.
    const std::vector<int> times = w.TimesOf(scPageDown);
    ASSERT_EQ(times.size(), 9u);
    EXPECT_EQ(times[1], 300);
    EXPECT_EQ(times.back(), 300 + 7 * 55);
    EXPECT_EQ(w.Info.Pos, 90);
    tracker.Release(w);
    EXPECT_EQ(w.Notes.back().Code, scEndScroll);
}

TEST(ScrollTracking, DraggedThumbTracksNewPositionsOnlyThenOnePositionAndOneEnd)
{
    ScrollTracker tracker;
    FakeWindow w(tracker);
    // The thumb of position 0 lies on [17, 34); grabbed 3 px into it.
    ASSERT_TRUE(tracker.Press(w, soVertical, {8, 20}));
    EXPECT_TRUE(tracker.DraggingThumb(w));
    EXPECT_EQ(tracker.LookOf(w, soVertical).Pressed, spThumb);
    const struct {
        int y;
        int thumbStart;
        std::vector<Sent> sent;  // what this move adds
    } moves[] = {
        {95, 92, {{0, scThumbTrack, 45}}},  // offset 75 of 149: 75 * 90 / 149 = 45
        {95, 92, {}},
        {94, 91, {}},                        // 74 * 90 / 149 = 44.7: still 45
        {96, 93, {{0, scThumbTrack, 46}}},
        {1000, 166, {{0, scThumbTrack, 90}}},  // held to the track's end
        {-500, 17, {{0, scThumbTrack, 0}}},
        {95, 92, {{0, scThumbTrack, 45}}},
    };
    for (const auto& m : moves) {
        const std::size_t before = w.Notes.size();
        ASSERT_TRUE(tracker.MouseMove(w, {300, m.y}));  // far beside the bar: no snap-back
        EXPECT_EQ(std::vector<Sent>(w.Notes.begin() + static_cast<long>(before), w.Notes.end()), m.sent) << m.y;
        EXPECT_EQ(tracker.ShownLayout(w, w.BarLayout(soVertical)).ThumbStart, m.thumbStart) << m.y;
    }
    EXPECT_EQ(w.Info.Pos, 0);  // the window keeps its position until the drop
    const std::size_t before = w.Notes.size();
    ASSERT_TRUE(tracker.Release(w));
    EXPECT_EQ(std::vector<Sent>(w.Notes.begin() + static_cast<long>(before), w.Notes.end()),
              (std::vector<Sent>{{0, scThumbPosition, 45}, {0, scEndScroll, 0}}));
    EXPECT_EQ(w.Info.Pos, 45);
    EXPECT_FALSE(tracker.DraggingThumb(w));
    EXPECT_FALSE(tracker.Release(w));
}

TEST(ScrollTracking, DisabledArrowsAndThumbTakeNoPress)
{
    ScrollTracker tracker;
    FakeWindow w(tracker);
    w.ArrowOff = {true, false};
    EXPECT_FALSE(tracker.Press(w, soVertical, {8, 5}));
    w.Enabled = false;
    EXPECT_FALSE(tracker.Press(w, soVertical, {8, 20}));  // the thumb
    EXPECT_FALSE(tracker.Press(w, soVertical, {30, 100}));  // beside the bar
    EXPECT_TRUE(w.Notes.empty());
    EXPECT_FALSE(w.Captured);
    EXPECT_TRUE(tracker.Idle());
    EXPECT_TRUE(tracker.Press(w, soVertical, {8, 195}));  // the other arrow still works
    EXPECT_EQ(w.Notes.size(), 1u);
}

TEST(ScrollTracking, HoverFollowsThePartAndEndsWhenTheMouseLeaves)
{
    ScrollTracker tracker;
    FakeWindow w(tracker);
    w.Cursor = {8, 5};
    tracker.NonClientMouseMove(w, soVertical, w.Cursor);
    EXPECT_EQ(tracker.LookOf(w, soVertical).Hot, spFirstArrow);
    EXPECT_EQ(tracker.LookOf(w, soHorizontal).Hot, spNone);
    EXPECT_GE(w.Due[stHover], 0);
    const std::size_t paints = w.Paints.size();
    w.RunUntil(100);  // the mouse rests: no repaint per tick
    EXPECT_EQ(w.Paints.size(), paints);
    w.Cursor = {8, 25};
    w.RunUntil(120);
    EXPECT_EQ(tracker.LookOf(w, soVertical).Hot, spThumb);
    EXPECT_EQ(w.Paints.size(), paints + 1);
    w.Cursor = {40, 25};
    w.RunUntil(140);
    EXPECT_TRUE(tracker.Idle());
    EXPECT_EQ(w.Due[stHover], -1);
    EXPECT_EQ(w.Paints.back().Hot, spNone);
}

TEST(ScrollTracking, AWindowThatGoesAwayIsNeverTouchedAgain)
{
    for (int phase = 0; phase < 3; ++phase) {  // mid-hover, mid-press, mid-drag
        ScrollTracker tracker;
        FakeWindow gone(tracker), other(tracker);
        if (phase == 0)
            tracker.NonClientMouseMove(gone, soVertical, {8, 5});
        else
            ASSERT_TRUE(tracker.Press(gone, soVertical, {8, phase == 1 ? 5 : 20}));
        tracker.Forget(gone);
        gone.Gone = true;
        EXPECT_TRUE(tracker.Idle()) << phase;
        EXPECT_EQ(tracker.LookOf(gone, soVertical).Pressed, spNone);
        // Another window's hover, press and timers run as if nothing was there.
        tracker.NonClientMouseMove(other, soVertical, {8, 195});
        EXPECT_TRUE(tracker.Press(other, soVertical, {8, 195})) << phase;
        other.RunUntil(400);
        EXPECT_FALSE(tracker.MouseMove(gone, {8, 5}));
        EXPECT_FALSE(tracker.Release(gone));
        EXPECT_FALSE(tracker.Timer(gone, stRepeat));
        EXPECT_TRUE(tracker.Release(other));
    }
}

TEST(ScrollTracking, AWindowThatDiesInsideItsNotificationLeavesNoTimer)
{
    ScrollTracker tracker;
    struct Dying : FakeWindow {
        using FakeWindow::FakeWindow;
        ScrollTracker* T = nullptr;
        void Notify(TScrollOrientation o, TScrollCode code, int position) override
        {
            FakeWindow::Notify(o, code, position);
            T->Forget(*this);
        }
    } w(tracker);
    w.T = &tracker;
    EXPECT_TRUE(tracker.Press(w, soVertical, {8, 195}));
    EXPECT_TRUE(tracker.Idle());
    EXPECT_EQ(w.Due[stFirstRepeat], -1);
}

TEST(PackScrollMessage, PositionsAbove0xFFFFReachAWindowThatAsksForThem)
{
    const struct {
        TScrollCode code;
        int position;
        bool whole;
        std::uintptr_t wParam;
        std::intptr_t lParam;
    } cases[] = {
        {scThumbTrack, 70000, true, 5u | (4464u << 16), 70000},  // 70000 & 0xFFFF = 4464
        {scThumbTrack, 70000, false, 5u | (0xFFFFu << 16), 0},
        {scThumbPosition, 45, false, 4u | (45u << 16), 0},
        {scThumbPosition, 45, true, 4u | (45u << 16), 45},
        {scEndScroll, 0, false, 8u, 0},
        {scThumbTrack, -3, true, 5u | (0xFFFDu << 16), -3},
        {scThumbTrack, -3, false, 5u | (0xFFFDu << 16), 0},
    };
    for (const auto& c : cases) {
        const ScrollMessageParams m = PackScrollMessage(c.code, c.position, c.whole);
        EXPECT_EQ(m.WParam, c.wParam) << c.position << " " << c.whole;
        EXPECT_EQ(m.LParam, c.lParam) << c.position << " " << c.whole;
    }
}

}  // namespace
}  // namespace taramel
