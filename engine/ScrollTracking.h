// The mouse behaviour of skinned scroll bars, apart from any window: hot
// tracking, pressing an arrow or the track with its auto-repeat, dragging
// the thumb, and the scroll notifications each of them sends. Mouse events,
// timer ticks and the window's geometry come in through a host, so the
// same state machine runs a real window and a test with a clock of its own.
//
// One mouse, one tracker per thread: hovering a second bar ends the hover
// of the first, and a host that goes away is forgotten at once.
#pragma once

#include <cstdint>

#include "paint/ScrollBarPaint.h"
#include "paint/ScrollGeometry.h"

namespace taramel {

// The scroll codes a window gets, as the system numbers them.
enum TScrollCode : int {
    scLineUp = 0,
    scLineDown = 1,
    scPageUp = 2,
    scPageDown = 3,
    scThumbPosition = 4,
    scThumbTrack = 5,
    scEndScroll = 8,
};

// The timers the tracker asks a host to run.
enum TScrollTimer : int { stHover = 0, stFirstRepeat = 1, stRepeat = 2, stTimerCount = 3 };

// Their periods: the hover check, the wait before a held arrow or track
// repeats, and the pace of the repeats.
constexpr int kHoverTimerMs = 20;
constexpr int kFirstRepeatMs = 300;
constexpr int kRepeatMs = 55;

// What the tracker needs of a window with skinned bars. Points are in the
// window's coordinates (its top-left corner is 0, 0), as the layouts are.
class ScrollTrackingHost {
public:
    virtual ~ScrollTrackingHost() = default;
    // The bar as it stands now (the scroll state read afresh).
    virtual ScrollBarLayout BarLayout(TScrollOrientation o) = 0;
    virtual ScrollInfo BarInfo(TScrollOrientation o) = 0;
    // The bar takes presses on its thumb; an arrow may be disabled alone.
    virtual bool BarEnabled(TScrollOrientation o) = 0;
    virtual bool ArrowDisabled(TScrollOrientation o, TScrollPart arrow) = 0;
    // Sends the window one scroll notification for the bar.
    virtual void Notify(TScrollOrientation o, TScrollCode code, int position) = 0;
    // Paints the bar again (it asks the tracker for its look).
    virtual void RepaintBar(TScrollOrientation o) = 0;
    virtual void StartTimer(TScrollTimer timer, int milliseconds) = 0;
    virtual void StopTimer(TScrollTimer timer) = 0;
    virtual void Capture(bool take) = 0;
    virtual TPoint CursorPos() = 0;
};

class ScrollTracker {
public:
    // The mouse over a bar's frame area at `p`: starts hovering that bar.
    void NonClientMouseMove(ScrollTrackingHost& host, TScrollOrientation o, TPoint p);
    // The left button down on a bar at `p`. True when a part took the press
    // (the host then holds the mouse until the release).
    bool Press(ScrollTrackingHost& host, TScrollOrientation o, TPoint p);
    // The mouse moved while the host holds it. False when nothing of the
    // host's is pressed (the move is then the window's own).
    bool MouseMove(ScrollTrackingHost& host, TPoint p);
    // The left button up. False when nothing of the host's was pressed.
    bool Release(ScrollTrackingHost& host);
    // One of the host's timers ticked. False for a timer the tracker is not
    // running for that host.
    bool Timer(ScrollTrackingHost& host, TScrollTimer timer);
    // The host goes away: nothing of it is kept (no notification is sent).
    void Forget(const ScrollTrackingHost& host);

    // How the host's bar is to be painted now, and where its thumb is
    // while it is dragged.
    ScrollBarLook LookOf(const ScrollTrackingHost& host, TScrollOrientation o) const;
    ScrollBarLayout ShownLayout(const ScrollTrackingHost& host, const ScrollBarLayout& l) const;

    bool Pressing(const ScrollTrackingHost& host) const { return tracked_ == &host; }
    bool DraggingThumb(const ScrollTrackingHost& host) const { return tracked_ == &host && dragging_; }
    bool Hovering(const ScrollTrackingHost& host) const { return hovered_ == &host; }
    bool Idle() const { return hovered_ == nullptr && tracked_ == nullptr; }

private:
    void EndHover();
    void RepeatNotify(ScrollTrackingHost& host);
    void SetPressedShown(ScrollTrackingHost& host, bool shown);

    // Hover.
    ScrollTrackingHost* hovered_ = nullptr;
    TScrollOrientation hoveredBar_ = soHorizontal;
    TScrollPart hoveredPart_ = spNone;
    // Press.
    ScrollTrackingHost* tracked_ = nullptr;
    TScrollOrientation trackedBar_ = soHorizontal;
    TScrollPart pressed_ = spNone;
    bool pressedShown_ = false;  // the mouse is over the pressed part
    bool repeating_ = false;     // the first wait is over
    // Thumb drag.
    bool dragging_ = false;
    int grabOffset_ = 0;
    int thumbStart_ = 0;
    int lastPosition_ = 0;
};

// The tracker of the calling thread.
ScrollTracker& ThreadScrollTracker();

// The parameters of one scroll message. A window that answered the begin
// command with 1 takes the whole position from lParam (the high word of
// wParam carries its low 16 bits); any other gets the position held to
// 0xFFFF in the high word (cut to 16 bits as the system's bars do) and
// lParam 0.
struct ScrollMessageParams {
    std::uintptr_t WParam = 0;
    std::intptr_t LParam = 0;
};
ScrollMessageParams PackScrollMessage(TScrollCode code, int position, bool wholePosition);

}  // namespace taramel
