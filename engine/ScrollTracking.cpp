/*
 * Tracks the mouse over drawn scroll bars: which part is hot, which is pressed, thumb dragging and
 * auto-repeat, for hosts reached through ScrollTrackingHost. The tracker holds pointers to at most
 * one hovered host and one pressed host, plus their bar orientation. Calls follow the mouse:
 * NonClientMouseMove and the hover timer manage hover; Press starts tracking, MouseMove and the
 * repeat timers continue it, and Release ends it with the closing notifications. LookOf and
 * ShownLayout let painting show this state, and Forget drops a host that goes away.
 */
#include "engine/ScrollTracking.h"

#include <algorithm>

namespace taramel {

namespace {

// Arrows step by a line, the track by a page; the thumb and any other part map to thumb tracking.
TScrollCode CodeOf(TScrollPart part)
{
    switch (part) {
    case spFirstArrow: return scLineUp;
    case spSecondArrow: return scLineDown;
    case spTrackBefore: return scPageUp;
    case spTrackAfter: return scPageDown;
    default: return scThumbTrack;
    }
}

int Along(TScrollOrientation o, TPoint p) { return o == soVertical ? p.Y : p.X; }

// Right and Bottom are exclusive, so a point on the far edge is outside.
bool Inside(const TRect& r, TPoint p) { return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom; }

}  // namespace

void ScrollTracker::NonClientMouseMove(ScrollTrackingHost& host, TScrollOrientation o, TPoint p)
{
    // Moving to another host or bar ends the old hover (stopping its timer and repainting it)
    // before starting the hover timer on the new one.
    if (hovered_ != &host || hoveredBar_ != o) {
        EndHover();
        hovered_ = &host;
        hoveredBar_ = o;
        hoveredPart_ = spNone;
        host.StartTimer(stHover, kHoverTimerMs);
    }
    // The part under the mouse shows at once; the timer notices the leave.
    if (dragging_)
        return;
    const TScrollPart part = ScrollPartAt(host.BarLayout(o), p);
    if (part != hoveredPart_) {
        hoveredPart_ = part;
        host.RepaintBar(o);
    }
}

void ScrollTracker::EndHover()
{
    ScrollTrackingHost* old = hovered_;
    if (old == nullptr)
        return;
    hovered_ = nullptr;
    hoveredPart_ = spNone;
    old->StopTimer(stHover);
    old->RepaintBar(hoveredBar_);
}

bool ScrollTracker::Press(ScrollTrackingHost& host, TScrollOrientation o, TPoint p)
{
    // Only one press is tracked at a time; a second one is refused.
    if (tracked_ != nullptr)
        return false;
    const ScrollBarLayout l = host.BarLayout(o);
    const TScrollPart part = ScrollPartAt(l, p);
    switch (part) {
    case spFirstArrow:
    case spSecondArrow:
        // A disabled arrow or a disabled bar's thumb refuses the press; the track parts are always
        // accepted.
        if (host.ArrowDisabled(o, part))
            return false;
        break;
    case spTrackBefore:
    case spTrackAfter:
        break;
    case spThumb:
        if (!host.BarEnabled(o))
            return false;
        break;
    default:
        return false;
    }
    tracked_ = &host;
    trackedBar_ = o;
    pressed_ = part;
    pressedShown_ = true;
    repeating_ = false;
    host.Capture(true);
    if (part == spThumb) {
        dragging_ = true;
        thumbStart_ = l.ThumbStart;
        // The grab offset is how far into the thumb the mouse pressed: a press at 50 on a thumb
        // starting at 40 gives 10, which DragThumb keeps while dragging.
        grabOffset_ = Along(o, p) - l.ThumbStart;
        lastPosition_ = host.BarInfo(o).Pos;
        host.RepaintBar(o);
        return true;
    }
    // An arrow or the track: one step now, more while it is held.
    host.RepaintBar(o);
    host.Notify(o, CodeOf(part), 0);
    // Handling the notification may end the tracking, in which case no repeat timer is started.
    if (tracked_ == &host)
        host.StartTimer(stFirstRepeat, kFirstRepeatMs);
    return true;
}

void ScrollTracker::SetPressedShown(ScrollTrackingHost& host, bool shown)
{
    if (shown == pressedShown_)
        return;
    pressedShown_ = shown;
    host.RepaintBar(trackedBar_);
}

bool ScrollTracker::MouseMove(ScrollTrackingHost& host, TPoint p)
{
    if (tracked_ != &host)
        return false;
    const ScrollBarLayout l = host.BarLayout(trackedBar_);
    if (!dragging_) {
        // While not dragging, the pressed look shows only while the mouse is over the pressed
        // part.
        SetPressedShown(host, ScrollPartAt(l, p) == pressed_);
        return true;
    }
    // The thumb follows the mouse along the track; there is no snap-back.
    const ThumbDrag d = DragThumb(l, host.BarInfo(trackedBar_), p, grabOffset_);
    // Repaints and notifications happen only on change, so moves within one position send nothing.
    if (d.ThumbStart != thumbStart_) {
        thumbStart_ = d.ThumbStart;
        host.RepaintBar(trackedBar_);
    }
    if (d.Position != lastPosition_) {
        lastPosition_ = d.Position;
        host.Notify(trackedBar_, scThumbTrack, d.Position);
    }
    return true;
}

void ScrollTracker::RepeatNotify(ScrollTrackingHost& host)
{
    // Repeats only while the mouse stays on the pressed part: leaving it
    // pauses them, coming back resumes them. A page part under a thumb that
    // reached the mouse stops repeating by itself.
    const TScrollPart under = ScrollPartAt(host.BarLayout(trackedBar_), host.CursorPos());
    SetPressedShown(host, under == pressed_);
    if (under == pressed_)
        host.Notify(trackedBar_, CodeOf(pressed_), 0);
}

bool ScrollTracker::Timer(ScrollTrackingHost& host, TScrollTimer timer)
{
    switch (timer) {
    case stHover: {
        // False means the timer was not this tracker's for this host.
        if (hovered_ != &host)
            return false;
        if (dragging_)
            return true;
        const TPoint at = host.CursorPos();
        const ScrollBarLayout l = host.BarLayout(hoveredBar_);
        if (!Inside(l.Bar, at)) {
            EndHover();
            return true;
        }
        const TScrollPart part = ScrollPartAt(l, at);
        if (part != hoveredPart_) {
            hoveredPart_ = part;
            host.RepaintBar(hoveredBar_);
        }
        return true;
    }
    case stFirstRepeat:
        // repeating_ makes the first-repeat timer act once, even if it fires again before being
        // stopped.
        if (tracked_ != &host || dragging_ || repeating_)
            return false;
        // The first wait is over: the held part steps now and then at the
        // repeat pace.
        host.StopTimer(stFirstRepeat);
        repeating_ = true;
        host.StartTimer(stRepeat, kRepeatMs);
        RepeatNotify(host);
        return true;
    case stRepeat:
        if (tracked_ != &host || dragging_ || !repeating_)
            return false;
        RepeatNotify(host);
        return true;
    default:
        return false;
    }
}

bool ScrollTracker::Release(ScrollTrackingHost& host)
{
    if (tracked_ != &host)
        return false;
    const TScrollOrientation o = trackedBar_;
    const bool thumb = dragging_;
    const int position = lastPosition_;
    // The state is cleared before the notifications, so that whatever the
    // window does with them (even destroying itself) meets an idle tracker.
    tracked_ = nullptr;
    pressed_ = spNone;
    dragging_ = false;
    host.StopTimer(stFirstRepeat);
    host.StopTimer(stRepeat);
    host.Capture(false);
    // A drag ends with the last tracked position as the final position, then the end of scrolling.
    if (thumb)
        host.Notify(o, scThumbPosition, position);
    host.Notify(o, scEndScroll, 0);
    host.RepaintBar(o);
    return true;
}

void ScrollTracker::Forget(const ScrollTrackingHost& host)
{
    // Forget only drops pointers: it neither calls the host nor stops its timers.
    if (hovered_ == &host) {
        hovered_ = nullptr;
        hoveredPart_ = spNone;
    }
    if (tracked_ == &host) {
        tracked_ = nullptr;
        pressed_ = spNone;
        dragging_ = false;
    }
}

ScrollBarLook ScrollTracker::LookOf(const ScrollTrackingHost& host, TScrollOrientation o) const
{
    ScrollBarLook look;
    if (hovered_ == &host && hoveredBar_ == o)
        look.Hot = hoveredPart_;
    // The pressed part shows while dragging, or while the mouse is over it.
    if (tracked_ == &host && trackedBar_ == o && (dragging_ || pressedShown_))
        look.Pressed = pressed_;
    return look;
}

ScrollBarLayout ScrollTracker::ShownLayout(const ScrollTrackingHost& host, const ScrollBarLayout& l) const
{
    // During a drag the thumb is drawn where the mouse put it rather than at the bar's position.
    if (tracked_ == &host && trackedBar_ == l.Orientation && dragging_)
        return WithThumbAt(l, thumbStart_);
    return l;
}

ScrollTracker& ThreadScrollTracker()
{
    // Each thread has its own tracker.
    thread_local ScrollTracker tracker;
    return tracker;
}

ScrollMessageParams PackScrollMessage(TScrollCode code, int position, bool wholePosition)
{
    const auto low = static_cast<std::uintptr_t>(static_cast<unsigned>(code) & 0xFFFFu);
    ScrollMessageParams m;
    if (wholePosition) {
        m.WParam = low | (static_cast<std::uintptr_t>(static_cast<unsigned>(position) & 0xFFFFu) << 16);
        m.LParam = position;
    } else {
        // Without the whole position only 16 bits fit: 70000 is capped to 65535, while with it the
        // high word holds 70000 & 0xFFFF = 4464 and LParam the full 70000.
        const int held = std::min(position, 0xFFFF);
        m.WParam = low | (static_cast<std::uintptr_t>(static_cast<unsigned>(held) & 0xFFFFu) << 16);
    }
    return m;
}

}  // namespace taramel
