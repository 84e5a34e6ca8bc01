// Skinned scroll bars of a standard window: the wrapper hides the window's
// scroll-bar styles from the system's frame calculation, reserves the same
// room itself, paints the bars from the skin and answers the mouse on them
// (hover, held arrows and track, thumb drag), ending in the usual
// WM_HSCROLL / WM_VSCROLL notifications, so the window's own scrolling
// logic is unchanged. The scroll state stays with the system.
#pragma once

#include <windows.h>

#include <array>

#include "engine/ScrollTracking.h"
#include "windows/MainWnd_win.h"

namespace taramel {

// One bar of a wrapped window.
class TacScrollBar {
public:
    explicit TacScrollBar(TScrollOrientation o) : Orientation(o) {}
    TScrollOrientation Orientation;
    ScrollInfo Info;           // as last read from the system
    bool Wanted = false;       // the window's style asks for the bar
    bool Shown = false;        // the bar got room in the last frame calculation
    int ThicknessOverride = -1;
    int ArrowLengthOverride = -1;
    int MinThumbLength = kMinThumbLength;
};

class TacScrollWnd : public TacMainWnd, public ScrollTrackingHost {
public:
    TacScrollWnd(HWND window, TsCommonData* skinData, const char* section = "");
    ~TacScrollWnd() override;

    // Takes the window over with its bars; `repaint` has the frame
    // recalculated at once.
    void AttachWithBars(bool repaint = true);
    // Lets it go; the window recalculates its frame with the system's bars.
    void DetachWithBars();
    void LetGo() override { DetachWithBars(); }

    TacScrollBar& Bar(TScrollOrientation o) { return bars_[o]; }
    // Paints both bars (and the square between them) into the window's DC,
    // or into `dc` (window coordinates).
    void PaintBars(HDC dc = nullptr);

    // The tracker's view of the window (window coordinates).
    ScrollBarLayout BarLayout(TScrollOrientation o) override;
    ScrollInfo BarInfo(TScrollOrientation o) override;
    bool BarEnabled(TScrollOrientation o) override;
    bool ArrowDisabled(TScrollOrientation o, TScrollPart arrow) override;
    void Notify(TScrollOrientation o, TScrollCode code, int position) override;
    void RepaintBar(TScrollOrientation o) override;
    void StartTimer(TScrollTimer timer, int milliseconds) override;
    void StopTimer(TScrollTimer timer) override;
    void Capture(bool take) override;
    TPoint CursorPos() override;

    // The timer id the wrapper runs `timer` under: taken from an address of
    // ours, so no number a window picks for its own timers meets it.
    static UINT_PTR TimerId(TScrollTimer timer);

protected:
    LRESULT SkinWndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    LRESULT OnNcCalcSize(WPARAM wParam, LPARAM lParam);
    LRESULT OnNcHitTest(WPARAM wParam, LPARAM lParam);
    LRESULT OnNcPaint(WPARAM wParam, LPARAM lParam);
    LRESULT OnTimer(WPARAM wParam, LPARAM lParam);
    LRESULT OnNcMouseMove(WPARAM wParam, LPARAM lParam);
    LRESULT OnNcButtonDown(UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseMove(WPARAM wParam, LPARAM lParam);
    LRESULT OnButtonUp(WPARAM wParam, LPARAM lParam);
    LRESULT OnCaptureChanged(WPARAM wParam, LPARAM lParam);
    static bool OnBar(WPARAM hitTest);
    LRESULT OnSkinCommand(WPARAM wParam, LPARAM lParam);
    // Runs the tracker's handling of one mouse event or tick, painting each
    // bar it asked to repaint once at the end (after the window handled the
    // notifications it got, which may have drawn the system's bar).
    template <typename F>
    void Batched(F&& handle);
    // The window's own handling of a frame message with the bar styles
    // hidden from it, so that the system neither reserves nor draws bars.
    LRESULT CallWithoutBarStyles(UINT msg, WPARAM wParam, LPARAM lParam);
    // The window's own handling, then the bars painted again when the
    // scroll state changed under it (the system may have drawn its own).
    LRESULT PassOn(UINT msg, WPARAM wParam, LPARAM lParam);
    void PaintBar(HDC dc, TScrollOrientation o);
    void PaintCorner(HDC dc);
    bool GripInCorner();
    void ReadInfos();
    void EndTracking();
    TRect WindowRectHere() const;
    TPoint ScreenToWindowPoint(LPARAM lParam) const;
    ScrollBarRects Rects();

    std::array<TacScrollBar, 2> bars_{TacScrollBar(soHorizontal), TacScrollBar(soVertical)};
    bool leftScrollBar_ = false;
    FrameMargins edges_{};
    bool styleGuard_ = false;
    int noRepaint_ = 0;
    std::array<bool, stTimerCount> timers_{};
    bool captured_ = false;
    bool framePending_ = false;  // a frame paint came while painting was held
    bool skinnedFrame_ = false;  // the last frame calculation took the room itself
    int batch_ = 0;
    std::array<bool, 2> repaint_{};
};

// Fills the slot through which controls ask for skinned scroll bars.
void InstallScrollWrapperMaker();

}  // namespace taramel
