/*
 * The skinned push button paints each look into its skin cache and copies that cache to the
 * screen, or draws the classic frame itself while no skin is on. Mouse handlers and window
 * messages mark the cache dirty or ask for a full repaint, then StateChanged either starts a fade
 * or repaints at once. PaintTo rebuilds the cache when it is dirty or the wrong size, and on a
 * full repaint applies the shape that RebuildCache left in pendingRegion_. PlaceGlyphAndCaption
 * lays out glyph and caption for both paint paths, and DrawGlyphInto picks how the glyph is drawn:
 * from the image list, as a 32-bit picture with alpha, or through the glyph painter.
 */
#include "controls/SkinnedBitBtn.h"

#include <algorithm>

#include "engine/ControlPaint_win.h"
#include "engine/SkinManager_win.h"
#include "images/ComposeImage32.h"
#include "paint/Masks_win.h"
#include "paint/Text.h"
#include "paint/Text_win.h"
#include "render/Bitmap_win.h"
#include "render/PaintDisabled.h"
#include "render/SysColors.h"
#include "skin/SkinState.h"

namespace taramel {

namespace {

// Any alignment other than Left or Right centres the caption.
UINT AlignmentFlag(TButtonAlign a)
{
    return a == TButtonAlign::Left ? DT_LEFT : a == TButtonAlign::Right ? DT_RIGHT : DT_CENTER;
}

}  // namespace

TsBitBtn::TsBitBtn(TComponent* owner) : TDownButton(owner) {}

TsBitBtn::~TsBitBtn()
{
    // The timer refers to the skin state: it goes first.
    fade_.reset();
}

void TsBitBtn::CreateParams(TCreateParams& params)
{
    TBitBtn::CreateParams(params);
    // Every look is ours, with or without a skin: the system asks before it
    // draws anything.
    params.Style = (params.Style & ~BS_TYPEMASK) | BS_OWNERDRAW;
}

bool TsBitBtn::SystemPushed() const
{
    auto* self = const_cast<TsBitBtn*>(this);
    // BM_GETSTATE asks the window itself, so without a handle the button never counts as pushed;
    // the cast is only there because the handle calls are not const.
    return self->HandleAllocated() && (SendMessageW(self->Handle(), BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
}

int TsBitBtn::SkinState() const
{
    const TsCommonData& data = *SkinData();
    // Held down with the mouse gone from it, a button looks raised again.
    const bool leftHeld = GetKeyState(VK_LBUTTON) < 0;
    // Pushed by the system with the mouse still over it, or with the left button already up (a
    // press by the space key), is pressed; held with the left button but dragged off, it falls
    // through to hot or normal.
    if (down_ || pressStarting_ || (SystemPushed() && (data.MouseAbove || !leftHeld)))
        return 2;
    return data.InHotState() ? 1 : 0;
}

void TsBitBtn::StateChanged(bool press, TacAnimatEvent event)
{
    TsCommonData& data = *SkinData();
    if (!SkinnedNow())
        return;
    // When the change fades, the fade timer repaints and the cache is left alone; otherwise the
    // cache is rebuilt and shown at once, with any running fade stopped first.
    if (StateChangeFades(data, AnimatEvents, event, Enabled())) {
        StartFade(fade_, *this, data, press);
        data.ShowGlow(press);
        return;
    }
    data.CacheDirty = true;
    StopFade();
    Repaint();
    data.ShowGlow(press);
}

void TsBitBtn::Loaded()
{
    TSkinnedControl::Loaded();
    // A valid image of the list replaces the standard glyph for good.
    if (Images != nullptr && ImageIndex >= 0 && ImageIndex < Images->Count())
        Glyph.SetSize(0, 0);
}

bool TsBitBtn::ImageShown() const
{
    // The list is used only while the own glyph is empty and the index is in range: ImageIndex 3
    // with a list of 3 images shows nothing.
    return Glyph.Empty() && Images != nullptr && ImageIndex >= 0 && ImageIndex < Images->Count();
}

SIZE TsBitBtn::GlyphSize() const
{
    // NumGlyphs below 1 counts as one state, so the division never fails: a 64 x 16 strip with
    // NumGlyphs 4 gives a 16 x 16 glyph.
    const int states = std::max(1, NumGlyphs);
    if (ImageShown())
        return SIZE{Images->Width() / states, Images->Height()};
    if (Glyph.Empty())
        return SIZE{0, 0};
    return SIZE{Glyph.Width() / states, Glyph.Height()};
}

GlyphTextLayout TsBitBtn::PlaceGlyphAndCaption(HDC dc) const
{
    const SIZE glyph = GlyphSize();
    int tw = 0, th = 0;
    if (ShowCaption && !Caption().empty()) {
        // A negative margin counts as none; a glyph beside the caption also takes its width and
        // the spacing. Example: width 100, Margin -1, glyph 16, Spacing 4 leaves 80 pixels for the
        // text.
        int room = Width() - 2 * std::max(0, Margin);
        if (glyph.cx > 0 && (Layout == glGlyphLeft || Layout == glGlyphRight))
            room -= glyph.cx + Spacing;
        RECT measure{0, 0, std::max(0, room), 0};
        // DT_CALCRECT only measures: with WordWrap the text breaks within the room and grows in
        // height, otherwise it stays on one line.
        DrawTextUtf8(dc, Caption(), measure,
                     DT_CALCRECT | DT_EXPANDTABS | DT_NOPREFIX | AlignmentFlag(TextAlignment) |
                         (WordWrap ? DT_WORDBREAK : DT_SINGLELINE));
        tw = measure.right - measure.left;
        th = measure.bottom - measure.top;
    }
    GlyphTextLayout place = LayoutGlyphAndText(TRect{0, 0, Width(), Height()}, glyph.cx, glyph.cy, tw, th, false,
                                               Spacing, Margin, Alignment, Layout);
    // The pressed look moves glyph and caption one pixel right and down, so both paint paths show
    // the push.
    if (SkinState() == 2) {
        place.Glyph = TPoint{place.Glyph.X + 1, place.Glyph.Y + 1};
        place.TextRect = TRect{place.TextRect.Left + 1, place.TextRect.Top + 1, place.TextRect.Right + 1,
                               place.TextRect.Bottom + 1};
    }
    if (Reflected)
        place.Glyph.Y -= glyph.cx / 6;
    return place;
}

RECT TsBitBtn::CaptionRect(HDC dc) const
{
    return ToRECT(PlaceGlyphAndCaption(dc).TextRect);
}

RECT TsBitBtn::GlyphRect(HDC dc) const
{
    const SIZE size = GlyphSize();
    // The place comes from the full layout, so it includes the pressed shift and the reflection
    // lift.
    const TPoint at = PlaceGlyphAndCaption(dc).Glyph;
    return RECT{at.X, at.Y, at.X + size.cx, at.Y + size.cy};
}

void TsBitBtn::DrawGlyphInto(TBitmap& target, TPoint at, int state)
{
    if (ImageShown()) {
        ImageDraw how;
        how.State = state;
        how.Down = down_;
        how.NumGlyphs = NumGlyphs;
        how.Hot = SkinData()->InHotState();
        how.Grayed = Grayed;
        // Blending applies to the resting glyph only; hot and pressed glyphs are drawn whole.
        how.BlendPercent = state == 0 ? Blend : 0;
        how.Enabled = Enabled();
        how.DisabledKinds = DisabledGlyphKind;
        how.Reflected = Reflected;
        // A resting grey glyph of a list with alpha takes the look of the
        // button's face: the section's colour, or the system's face colour
        // (a system colour, so converted first).
        if (state == 0 && Grayed) {
            const TsGeneralData* section = SkinnedNow() ? SkinData()->Section() : nullptr;
            how.Tint = section != nullptr ? ColorToRGB(static_cast<TColor>(section->Color)) : ColorToRGB(clBtnFace);
        }
        Images->Draw(target, at, ImageIndex, how);
        return;
    }
    if (Glyph.Empty())
        return;
    // A single 32-bit picture keeps its alpha (and its reflection); strips,
    // blended glyphs and other formats go through the glyph painter.
    if (NumGlyphs <= 1 && Blend == 0 && Glyph.PixelFormat() == TPixelFormat::pf32bit) {
        TBitmap picture;
        picture.Assign(Glyph);
        TComposeOptions options;
        options.reflection = Reflected;
        if (!Enabled()) {  // as the alpha lists draw a disabled glyph
            // A disabled picture can be tinted white, blended at half strength, or both, depending
            // on the bits of DisabledGlyphKind.
            options.tint = (DisabledGlyphKind & dgGrayed) ? 0xFFFFFF : kNoTint;
            options.blendPercent = (DisabledGlyphKind & dgBlended) ? 50 : 0;
        }
        // A single state, so the whole picture is drawn at full size.
        ComposeImage32(target, TRect{at.X, at.Y, at.X + Glyph.Width(), at.Y + Glyph.Height()}, picture,
                       TRect{0, 0, Glyph.Width(), Glyph.Height()}, options);
        return;
    }
    GlyphDraw how;
    how.Down = down_;
    how.BlendPercent = Blend;
    how.State = state;
    how.DisabledKinds = DisabledGlyphKind;
    how.Enabled = Enabled();
    how.NumGlyphs = std::max(1, NumGlyphs);
    DrawGlyph(Glyph, target, at, how);
}

void TsBitBtn::DrawGlyphOnDC(HDC dc, TPoint at, int state)
{
    // The glyph painters work on bitmaps: a copy of what is on the DC takes
    // the glyph and goes back.
    const int w = Width(), h = Height();
    // Nothing is done without a glyph or with an empty button.
    if (GlyphSize().cx <= 0 || w <= 0 || h <= 0)
        return;
    // The copy has the button's size and origin, so the glyph lands at the same point as on the
    // DC.
    TBitmap copy(w, h, TPixelFormat::pf24bit);
    HDC bitmapDC = BitmapDC(copy);
    if (bitmapDC == nullptr)
        return;
    BitBlt(bitmapDC, 0, 0, w, h, dc, 0, 0, SRCCOPY);
    // GDI work on the DC is flushed before the painter touches the bitmap itself.
    GdiFlush();
    DrawGlyphInto(copy, at, state);
    BitBlt(dc, 0, 0, w, h, bitmapDC, 0, 0, SRCCOPY);
}

void TsBitBtn::RebuildCache()
{
    TsCommonData& data = *SkinData();
    // Without a usable cache bitmap nothing is drawn and the cache stays dirty.
    data.PrepareCache();
    if (!data.CacheBmp || data.CacheBmp->Empty())
        return;
    TBitmap& cache = *data.CacheBmp;
    const TSkinTables& t = *data.Tables();
    const int state = SkinState();
    const BgCache bg = ParentBgCache(this);
    PaintControlSection(data, bg, true, cache, TRect{0, 0, Width(), Height()}, state);
    // A full repaint starts the shape as the whole rectangle; the border mask then removes its
    // see-through corners.
    if (fullRepaint_) {
        pendingRegion_.Reset(CreateRectRgn(0, 0, Width(), Height()));
        // The border image is drawn again, now cutting its see-through
        // corners out of the shape.
        if (const TsMaskData* mask = data.BorderMask())
            DrawMaskRegion(t, cache, pendingRegion_.Get(), state, *mask);
    }
    TPoint glyphAt{0, 0};
    if (HDC dc = BitmapDC(cache)) {
        // Caption and glyph are placed with the button's font selected, so the measure matches the
        // drawing; without a DC the glyph goes to 0,0.
        SelectObject(dc, Font().Handle());
        const GlyphTextLayout place = PlaceGlyphAndCaption(dc);
        glyphAt = place.Glyph;
        if (ShowCaption && !Caption().empty()) {
            const RECT r = ToRECT(place.TextRect);
            DrawSkinText(dc, Caption(), CaptionTextRequest(*this, data, state != 0),
                         AlignmentFlag(TextAlignment) | DT_EXPANDTABS | DT_NOPREFIX |
                             (WordWrap ? DT_WORDBREAK : DT_SINGLELINE | DT_VCENTER),
                         r);
            GdiFlush();
            const TsGeneralData* s = data.Section();
            // The focus frame needs an enabled, focused button and both the section and the button
            // to allow it; FocusMargin 1 makes it one pixel larger than the text on each side.
            if (Enabled() && const_cast<TsBitBtn*>(this)->Focused() && s != nullptr && s->ShowFocus && ShowFocus) {
                RECT f = r;
                InflateRect(&f, FocusMargin, FocusMargin);
                DrawDottedFocus(cache, ToTRect(f));
            }
        }
    }
    // The glyph goes over the caption, and a disabled fade covers both.
    DrawGlyphInto(cache, glyphAt, state);
    if (!Enabled())
        PaintDisabled(cache, DisabledKind, DisabledBackground{bg.Bitmap, bg.X, bg.Y, bg.SolidColor}, 0, 0,
                      data.GetBackgroundColor(false));
    data.CacheDirty = false;
}

void TsBitBtn::ApplyRegion()
{
    // Only a shape left by a rebuild, and only on a live window.
    if (!pendingRegion_ || !HandleAllocated())
        return;
    HWND window = Handle();
    // The window takes a copy it owns; ours is deleted in every case.
    HRGN applied = CreateRectRgn(0, 0, 0, 0);
    CombineRgn(applied, pendingRegion_.Get(), nullptr, RGN_COPY);
    HRGN current = CreateRectRgn(0, 0, 0, 0);
    // An unchanged shape is not set again; the window is redrawn at once only for the first shape
    // or while a skin loads.
    const bool same = GetWindowRgn(window, current) != ERROR && EqualRgn(current, applied);
    DeleteObject(current);
    if (same)
        DeleteObject(applied);
    else
        SetWindowRgn(window, applied, regionSize_.cx == 0 || SkinLoading);
    // A button that shrank leaves its old corners on the parent.
    if (TWinControl* parent = Parent(); parent && parent->HandleAllocated() &&
                                        (Width() < regionSize_.cx || Height() < regionSize_.cy)) {
        // The old size in the parent's coordinates, so the parent repaints the corners the smaller
        // button no longer covers.
        RECT old{Left(), Top(), Left() + regionSize_.cx, Top() + regionSize_.cy};
        ::InvalidateRect(parent->Handle(), &old, TRUE);
    }
    regionSize_ = SIZE{Width(), Height()};
    pendingRegion_.Reset();
}

void TsBitBtn::PaintSystemLook(HDC dc)
{
    RECT r{0, 0, Width(), Height()};
    // Pushed by our press or by the system (mouse or keyboard).
    const bool pushed = down_ || SystemPushed();
    const bool focused = HandleAllocated() && GetFocus() == Handle();
    DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_ADJUSTRECT | (pushed ? DFCS_PUSHED : 0));
    SelectObject(dc, Font().Handle());
    SetBkMode(dc, TRANSPARENT);
    RECT text = CaptionRect(dc);
    const UINT flags = AlignmentFlag(TextAlignment) | DT_EXPANDTABS | DT_NOPREFIX |
                       (WordWrap ? DT_WORDBREAK : DT_SINGLELINE | DT_VCENTER);
    if (Enabled()) {
        SetTextColor(dc, ColorToRGB(Font().Color()));
        DrawTextUtf8(dc, Caption(), text, flags);
    } else {
        // Disabled text is embossed: highlight one pixel down and right, shadow on top in place.
        RECT shifted = text;
        OffsetRect(&shifted, 1, 1);
        SetTextColor(dc, ColorToRGB(clBtnHighlight));
        DrawTextUtf8(dc, Caption(), shifted, flags);
        SetTextColor(dc, ColorToRGB(clBtnShadow));
        DrawTextUtf8(dc, Caption(), text, flags);
    }
    // The glyph is drawn last, in its pressed state while pushed.
    DrawGlyphOnDC(dc, PlaceGlyphAndCaption(dc).Glyph, pushed ? 2 : 0);
    if (focused && ShowFocus) {
        RECT f{3, 3, Width() - 3, Height() - 3};
        DrawFocusRect(dc, &f);
    }
}

void TsBitBtn::PaintTo(HDC dc, bool intoGivenDC)
{
    TsCommonData& data = *SkinData();
    // Both paths restore the DC, so nothing selected here stays on it.
    const int saved = SaveDC(dc);
    if (!SkinnedNow()) {
        PaintSystemLook(dc);
        RestoreDC(dc, saved);
        return;
    }
    data.Updating = data.IsUpdating();
    // While the skin reports an update, nothing is drawn.
    if (!data.Updating) {
        // A running fade owns the cache, so the dirty flags are only updated between fades.
        if (!fade_ || !fade_->Running()) {
            data.CacheDirty = data.CacheDirty || data.PartlyHidden || data.RepaintsWithParent();
            data.PartlyHidden = data.RepaintsWithParent();
            data.CacheDirty = data.CacheDirty || fullRepaint_;
        }
        // A cache of the wrong size is rebuilt even when clean.
        if (data.CacheDirty || !data.CacheBmp || data.CacheBmp->Width() != Width() ||
            data.CacheBmp->Height() != Height())
            RebuildCache();
        if (fullRepaint_) {
            RefreshCorners(data, SkinState(), 15);
            // A paint into another DC (a print) leaves the shape to the next
            // paint on the screen.
            if (!intoGivenDC) {
                ApplyRegion();
                fullRepaint_ = false;
            }
        }
        if (data.CacheBmp)
            CopyBitmapToDC(*data.CacheBmp, dc, RECT{0, 0, Width(), Height()}, 0, 0);
    }
    RestoreDC(dc, saved);
}

void TsBitBtn::MouseDown(TMouseButton button, unsigned shift, int x, int y)
{
    if (SkinnedNow() && Enabled() && button == TMouseButton::mbLeft) {
        SkinData()->Updating = false;
        // The press is remembered, so MouseUp knows the release belongs to it.
        pressing_ = true;
        if (!down_) {
            fullRepaint_ = true;
            // Cleared so that only the non-fading branch of StateChanged marks the cache dirty.
            SkinData()->CacheDirty = false;
            pressStarting_ = true;
            StateChanged(true, aeMouseDown);
            pressStarting_ = false;
        }
    }
    // The base handler always runs, skinned or not.
    TBitBtn::MouseDown(button, shift, x, y);
}

void TsBitBtn::MouseUp(TMouseButton button, unsigned shift, int x, int y)
{
    if (SkinnedNow() && Enabled()) {
        // A release without our press only stops a running fade.
        if (!pressing_) {
            StopFade();
        } else if (button == TMouseButton::mbLeft) {
            pressing_ = false;
            if (fade_ && fade_->CurrentStep() < fade_->StepCount()) {
                // Released during the press fade: the pressed look is shown
                // whole for a moment before the release fades it out.
                StopFade();
                SkinData()->CacheDirty = true;
                down_ = true;
                // Drawn synchronously with down_ set, then held about 30 ms; this blocks the
                // thread for that time.
                RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
                down_ = false;
                Sleep(30);
            }
            SkinData()->Updating = false;
            fullRepaint_ = true;
            SkinData()->CacheDirty = false;
            StateChanged(true, aeMouseUp);
        }
    }
    TBitBtn::MouseUp(button, shift, x, y);
}

bool TsBitBtn::HandleSkinCommand(TMessage& m)
{
    // Fade commands are answered first, rebuilding the cache for each step.
    if (AnswerFadeCommand(m, fade_, [this] { RebuildCache(); }))
        return true;
    TsCommonData& data = *SkinData();
    switch (SkinCommandOf(m.WParam)) {
    case CMD_NEW_SKIN:
    case CMD_REPAINT:
        fullRepaint_ = true;
        StopFade();
        // False lets the common skin handling continue after these steps.
        return false;
    case CMD_REMOVE_SKIN:
        StopFade();
        pendingRegion_.Reset();
        // regionSize_ 0 makes the next shape redraw the window at once.
        if (HandleAllocated() && !IsDestroying()) {
            SetWindowRgn(Handle(), nullptr, TRUE);
            regionSize_ = SIZE{0, 0};
        }
        fullRepaint_ = true;
        data.CacheDirty = true;
        return false;
    default:
        return false;
    }
}

bool TsBitBtn::HandleSkinnedMessage(TMessage& m)
{
    TsCommonData& data = *SkinData();
    switch (m.Msg) {
    case WM_PAINT:
        AnswerPaint(*this, m, [&](HDC dc, bool givenDC) { PaintTo(dc, givenDC); });
        return true;
    case WM_PRINTCLIENT:
        PaintTo(reinterpret_cast<HDC>(m.WParam), true);
        return true;
    case CN_DRAWITEM:
        // The system asks after a change of its own (press, focus): the
        // whole look is repainted.
        data.CacheDirty = true;
        // The system's DC gets the cached look; a result of 1 tells it the item was drawn.
        PaintTo(reinterpret_cast<const DRAWITEMSTRUCT*>(m.LParam)->hDC, true);
        m.Result = 1;
        return true;
    case WM_ERASEBKGND:
        // The cache covers the whole button, so erasing would only flicker.
        m.Result = 1;
        return true;
    case CM_MOUSEENTER:
        // Disabled buttons ignore the mouse; a second enter without a leave is dropped.
        if (Enabled() && !data.MouseAbove) {
            TBitBtn::WndProc(m);  // OnMouseEnter
            data.MouseAbove = true;
            data.CacheDirty = false;
            StateChanged(false, aeMouseEnter);
        }
        return true;
    case CM_MOUSELEAVE:
        if (Enabled()) {
            TBitBtn::WndProc(m);
            data.MouseAbove = false;
            data.CacheDirty = false;
            StateChanged(false, aeMouseLeave);
        }
        return true;
    case WM_KEYUP:
        TBitBtn::WndProc(m);
        // A space release ends a keyboard push, so the whole look is rebuilt.
        if (m.WParam == VK_SPACE && SkinnedNow()) {
            fullRepaint_ = true;
            data.CacheDirty = true;
            Repaint();
        }
        return true;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_SETTEXT: {
        const TLookChange change = m.Msg == WM_SETFOCUS    ? TLookChange::FocusGained
                                   : m.Msg == WM_KILLFOCUS ? TLookChange::FocusLost
                                                           : TLookChange::TextSet;
        ChangeLookQuietly(*this, data, fade_, change, [&] { TBitBtn::WndProc(m); });
        return true;
    }
    case WM_SIZE:
    case WM_WINDOWPOSCHANGING:
        // The shape is rebuilt at the next paint; false lets the base handling run.
        fullRepaint_ = true;
        return false;
    case WM_WINDOWPOSCHANGED:
        fullRepaint_ = true;
        data.CacheDirty = true;
        return false;
    case CM_ENABLEDCHANGED:
        // A change of enabled state stops the fade and draws the new look from scratch.
        StopFade();
        data.Updating = false;
        data.CacheDirty = true;
        return false;
    case CM_FONTCHANGED:
    case CM_TEXTCHANGED:
        data.CacheDirty = true;
        return false;
    default:
        return false;
    }
}

}  // namespace taramel
