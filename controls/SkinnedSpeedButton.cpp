/*
 * Paints a skinned speed button into its skin cache and fades between its looks. Paint rebuilds
 * the cache when it is dirty, resized, hot, pressed, or was partly hidden, and then copies it to
 * the canvas. While a TsAnimTimer is running, Paint copies the timer's blended frame instead.
 * Mouse events go through StateChanged. It either snapshots the old cache, rebuilds the cache to
 * the new look and starts a timer, or marks the cache dirty and invalidates. The timer reports
 * back through SM_ALPHACMD commands, which HandleSkinCommand turns into repaints and finally into
 * freeing the timer.
 */
#include "controls/SkinnedSpeedButton.h"

#include <algorithm>

#include "controls/ButtonLayout.h"
#include "controls/FadeTimer.h"
#include "engine/ControlPaint_win.h"
#include "engine/SkinManager_win.h"
#include "paint/Masks.h"
#include "paint/SectionPaint_win.h"
#include "paint/Text_win.h"
#include "render/Bitmap_win.h"
#include "render/Blend.h"
#include "skin/SkinLookups.h"
#include "skin/SkinState.h"

namespace taramel {

// The button's own bit decides first, and the manager's set is consulted only when aeGlobalDef is
// set. For example, own = aeGlobalDef, event = aeMouseDown and manager = 12 gives true, while own
// = 0 gives false whatever the manager holds.
bool IsAnimatedEvent(unsigned own, TacAnimatEvent event, unsigned managerEvents)
{
    if ((own & event) != 0)
        return true;
    if ((own & aeGlobalDef) == 0)
        return false;
    // The manager's events use the same bit for the same event.
    return (managerEvents & event) != 0;
}

// ---- animation ----

TsAnimTimer::TsAnimTimer(TsSpeedButton& button, const TBitmap& start, int steps)
    : TTimer(nullptr), button_(button), steps_(steps)
{
    // start_ keeps the old look for every step, and frame_ starts as a copy of it, so FramePicture
    // shows the old look before the first tick.
    start_.Assign(start);
    frame_.Assign(start);
    SetInterval(10);
    SetEnabled(true);
}

void TsAnimTimer::Timer()
{
    // inStep_ stops a tick that arrives while a step's Perform calls are still running from
    // starting a second step.
    if (inStep_ || button_.IsDestroying())
        return;
    // After the last step, CMD_ANIMATION_DONE makes the button reset timer_, which destroys this
    // object inside Perform, so no member may be touched after that call.
    if (current_ < 0 || current_ > steps_) {
        button_.Perform(SM_ALPHACMD, MakeSkinWParam(CMD_ANIMATION_DONE), 0);  // frees this timer
        return;
    }
    inStep_ = true;
    TsCommonData& data = *button_.SkinData();
    // A frame is blended only while the cache still has the snapshot's size; otherwise the step
    // just counts on, so a resized button runs out its steps without drawing.
    if (steps_ > 0 && data.CacheBmp && data.CacheBmp->Width() == start_.Width() &&
        data.CacheBmp->Height() == start_.Height()) {
        frame_.Assign(start_);
        // The weight falls linearly with the step. With steps_ = 10 it is 255 at step 0, 127 at
        // step 5, and 255 - 256 = -1 clamped to 0 at step 10.
        const int w = std::clamp(255 - current_ * 256 / steps_, 0, 255);
        BlendSameSize(frame_, *data.CacheBmp, w);
        // The updating flag is cleared before the frame command, whose handler repaints the
        // button.
        button_.Perform(SM_ALPHACMD, MakeSkinWParam(CMD_SET_UPDATING, 0), 0);
        button_.Perform(SM_ALPHACMD, MakeSkinWParam(CMD_ANIMATION_FRAME), 0);
    }
    ++current_;
    inStep_ = false;
}

// ---- button ----

TsSpeedButton::TsSpeedButton(TComponent* owner) : TDownButton(owner) {}

TsSpeedButton::~TsSpeedButton()
{
    // Frees the timer while the whole button still exists, because the timer holds a reference to
    // it.
    timer_.reset();
}

int TsSpeedButton::SkinState() const
{
    // A latched-down button always uses the pressed look, whether or not the mouse is over it.
    if (down_)
        return 2;
    const TControlState s = State();
    return s.Pressed ? 2 : s.Hot ? 1 : 0;
}

RECT SpeedButtonCaptionRect(int width, int height, int tw, int th, const SpeedButtonFace& face, bool pressed,
                            bool captionShown)
{
    ButtonLayoutInput in;
    in.Width = width;
    in.Height = height;
    in.TextWidth = tw;
    in.TextHeight = th;
    in.Margin = face.Margin;
    in.Spacing = face.Spacing;
    in.DropDownWidth = face.DropDown ? 16 : 0;
    in.CaptionShown = captionShown;
    const RECT t = LayoutButton(in).Text;
    // The layout's text rectangle is widened by 1 on the left and 2 on the right, then shifted by
    // TextOffset. For example, {10,5,50,20} with TextOffset 3 becomes {12,5,55,20}, and
    // {13,6,56,21} when pressed.
    RECT r{t.left - 1 + face.TextOffset, t.top, t.right + 2 + face.TextOffset, t.bottom};
    if (pressed)
        OffsetRect(&r, 1, 1);
    return r;
}

void PaintSpeedButtonFace(const TsCommonData& data, const BgCache& bg, TBitmap& cache, int state,
                          const std::string& caption, const SpeedButtonFace& face, const SkinTextRequest& text)
{
    const int width = cache.Width(), height = cache.Height();
    // The section always covers the whole cache first, so a button without a caption still gets
    // its full face.
    PaintControlSection(data, bg, true, cache, TRect{0, 0, width, height}, state);
    if (!face.ShowCaption || caption.empty())
        return;
    if (HDC dc = BitmapDC(cache)) {
        const int saved = SaveDC(dc);
        // Text is measured within the width less both margins, with a negative margin counting as
        // 0. Width 80 with margin 4 gives 72, and DT_CALCRECT with DT_WORDBREAK returns the
        // wrapped height in bottom.
        RECT measure{0, 0, std::max(0, width - 2 * std::max(0, face.Margin)), 0};
        if (text.Font != nullptr)
            SelectObject(dc, text.Font);
        DrawTextUtf8(dc, caption, measure, DT_CALCRECT | DT_EXPANDTABS | DT_WORDBREAK | DT_NOPREFIX);
        const RECT r = SpeedButtonCaptionRect(width, height, measure.right - measure.left,
                                              measure.bottom - measure.top, face, state == 2, true);
        DrawSkinText(dc, caption, text, DT_CENTER | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX, r);
        // Restoring the saved DC state undoes the font selection on the bitmap's DC.
        RestoreDC(dc, saved);
        // Pending GDI drawing is flushed so the cache's pixels are complete before they are
        // copied.
        GdiFlush();
    }
}

SpeedButtonFace TsSpeedButton::Face() const
{
    return SpeedButtonFace{Margin, Spacing, TextOffset, ButtonStyle == TToolButtonStyle::tbsDropDown, ShowCaption};
}

RECT TsSpeedButton::CaptionRect(int tw, int th) const
{
    return SpeedButtonCaptionRect(Width(), Height(), tw, th, Face(), SkinState() == 2,
                                  ShowCaption && !Caption().empty());
}

void TsSpeedButton::RebuildCache()
{
    TsCommonData& data = *SkinData();
    data.PrepareCache();
    // An empty cache or a parent picture with zero width leaves CacheDirty set, so the next paint
    // tries again.
    if (data.CacheBmp->Empty())
        return;
    TBitmap& cache = *data.CacheBmp;
    const BgCache bg = ParentBgCache(this);
    if (bg.HasBitmap && bg.Bitmap->Width() == 0)
        return;
    const int state = SkinState();
    const TSkinTables& t = *data.Tables();
    if (ButtonStyle == TToolButtonStyle::tbsSeparator || ButtonStyle == TToolButtonStyle::tbsDivider) {
        // Only the parent's picture (and a divider line over it).
        if (bg.HasBitmap) {
            // The parent's picture is copied pixel by pixel at offset (bg.X, bg.Y), skipping
            // pixels outside it. The source step is 4 bytes for 32-bit and 3 otherwise, while the
            // cache is written 3 bytes per pixel.
            for (int y = 0; y < cache.Height(); ++y) {
                const int by = y + bg.Y;
                if (by < 0 || by >= bg.Bitmap->Height())
                    continue;
                const int bpp = bg.Bitmap->PixelFormat() == TPixelFormat::pf32bit ? 4 : 3;
                for (int x = 0; x < cache.Width(); ++x) {
                    const int bx = x + bg.X;
                    if (bx < 0 || bx >= bg.Bitmap->Width())
                        continue;
                    const std::uint8_t* p = bg.Bitmap->ScanLine(by) + bx * bpp;
                    std::uint8_t* q = cache.ScanLine(y) + x * 3;
                    q[0] = p[0], q[1] = p[1], q[2] = p[2];
                }
            }
        } else if (HDC dc = BitmapDC(cache)) {
            FillSolid(dc, RECT{0, 0, Width(), Height()}, bg.SolidColor);
            GdiFlush();
        }
        if (ButtonStyle == TToolButtonStyle::tbsDivider) {
            const int divider = FindSection(t, "DIVIDER");
            const int mask = SectionExists(t, divider) ? t.Sections[divider].BorderIndex : -1;
            if (ImageExists(t, mask)) {
                // The divider is at least 2 pixels wide and centred. A 24-pixel button with w = 2
                // gets columns 11 to 13.
                const int w = std::max(2, t.Images[mask].WL + t.Images[mask].WR);
                DrawMaskRect(t, cache, {(Width() - w) / 2, 0, (Width() - w) / 2 + w, Height()}, true, true, 0,
                             t.Images[mask], BgCacheFromBitmap(cache, 0, 0));
            }
        }
    } else {
        PaintSpeedButtonFace(data, bg, cache, state, Caption(), Face(), CaptionTextRequest(*this, data, state != 0));
    }
    // Records which down state the cache shows, so Paint rebuilds once down_ changes.
    builtDown_ = down_;
    data.CacheDirty = false;
}

void TsSpeedButton::Paint(TCanvas& canvas)
{
    TsCommonData& data = *SkinData();
    if (!SkinnedNow()) {
        TSpeedButton::Paint(canvas);
        return;
    }
    if (Width() <= 0 || Height() <= 0)
        return;
    const RECT all{0, 0, Width(), Height()};
    // While the timer runs and its frame still matches the button's width, the frame is shown and
    // the cache is left alone.
    if (timer_ && timer_->Enabled() && timer_->FramePicture().Width() == Width()) {
        CopyBitmapToDC(const_cast<TBitmap&>(timer_->FramePicture()), canvas.Handle(), all, 0, 0);
        return;
    }
    // A hot or pressed look follows the parent's picture at every paint.
    data.CacheDirty = SkinState() > 0 || builtDown_ != down_ || data.CacheDirty || data.PartlyHidden;
    data.PartlyHidden = data.RepaintsWithParent();
    // A locked cache is copied as it is, even when dirty.
    if ((data.CacheDirty || !data.CacheBmp || data.CacheBmp->Width() != Width()) && !data.CacheLocked)
        RebuildCache();
    if (data.CacheBmp)
        CopyBitmapToDC(*data.CacheBmp, canvas.Handle(), all, 0, 0);
}

void TsSpeedButton::StateChanged(bool /*press*/, TacAnimatEvent event)
{
    TsCommonData& data = *SkinData();
    if (!SkinnedNow())
        return;
    // A speed button fades whether enabled or not (its mouse events decide).
    if (StateChangeFades(data, AnimatEvents, event, true)) {
        const TsGeneralData* s = data.Section();
        // The old look is kept; the cache takes the new one and the frames
        // go from the first to the second.
        TBitmap start;
        // The old look must be copied before RebuildCache overwrites the cache with the new one.
        start.Assign(*data.CacheBmp);
        RebuildCache();
        // Negative iteration counts become 0, and presses and releases fade in half the steps; for
        // example, 10 iterations give 5. With 0 steps the timer ends on its second tick without
        // drawing a frame.
        int steps = std::max(0, static_cast<int>(s->FadingIterations));
        if (event == aeMouseDown || event == aeMouseUp)
            steps /= 2;
        // Assigning a new timer destroys any fade still running.
        timer_ = std::make_unique<TsAnimTimer>(*this, start, steps);
        return;
    }
    // Without a fade, the cache is marked dirty, any running fade stops and the next paint
    // rebuilds.
    data.CacheDirty = true;
    StopAnimation();
    Invalidate();
}

void TsSpeedButton::StopAnimation()
{
    if (timer_) {
        timer_->SetEnabled(false);
        timer_.reset();
    }
}

void TsSpeedButton::MouseEnter()
{
    TSpeedButton::MouseEnter();
    // Entering counts only while enabled, and leaving only while visible.
    if (Enabled())
        StateChanged(false, aeMouseEnter);
}

void TsSpeedButton::MouseLeave()
{
    TSpeedButton::MouseLeave();
    if (Visible())
        StateChanged(false, aeMouseLeave);
}

void TsSpeedButton::MouseDown(TMouseButton button, unsigned shift, int x, int y)
{
    TSpeedButton::MouseDown(button, shift, x, y);
    if (button == TMouseButton::mbLeft)
        StateChanged(true, aeMouseDown);
}

void TsSpeedButton::MouseUp(TMouseButton button, unsigned shift, int x, int y)
{
    TSpeedButton::MouseUp(button, shift, x, y);
    if (button == TMouseButton::mbLeft)
        StateChanged(false, aeMouseUp);
}

bool TsSpeedButton::HandleSkinCommand(TMessage& m)
{
    TsCommonData& data = *SkinData();
    switch (SkinCommandOf(m.WParam)) {
    case CMD_ANIMATION_DONE: {
        // This is read before StopAnimation frees the timer. Only a fade that got past step 0
        // leads to a repaint.
        const bool advanced = timer_ && timer_->CurrentStep() != 0;
        StopAnimation();
        if (advanced) {
            data.CacheDirty = true;
            Invalidate();
        }
        return true;
    }
    case CMD_ANIMATION_FRAME:
        data.Updating = false;
        // The frame is shown as it is: the cache already holds the new look.
        Repaint();
        return true;
    case CMD_REMOVE_SKIN:
    case CMD_NEW_SKIN:
        // On a skin change the fade stops. Returning false leaves the command to further handling.
        StopAnimation();
        return false;
    default:
        return false;
    }
}

bool TsSpeedButton::HandleSkinnedMessage(TMessage& m)
{
    TsCommonData& data = *SkinData();
    switch (m.Msg) {
    case CM_TEXTCHANGED:
    case CM_ENABLEDCHANGED:
    case CM_FONTCHANGED:
        // These changes alter the face, so the cache is rebuilt on the next paint. The message
        // still goes on to default handling.
        data.CacheDirty = true;
        return false;
    case CM_VISIBLECHANGED:
        data.MouseAbove = false;
        return false;
    default:
        return false;
    }
}

}  // namespace taramel
