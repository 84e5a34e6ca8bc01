#include "paint/ScrollBarPaint.h"

#include <algorithm>
#include <climits>

#include "paint/Masks.h"
#include "paint/SectionPaint.h"
#include "render/BitmapCopy.h"
#include "render/FactorOps.h"
#include "paint/Textures.h"
#include "render/MaskOps.h"
#include "skin/SkinLookups.h"

namespace taramel {

namespace {

// Over the parent's picture a disabled bar keeps this share of itself.
constexpr double kDisabledKeepOverPicture = 0.4;
// Over a plain colour it is shaded toward that colour, keeping this percent.
constexpr int kDisabledKeepOverColour = 60;

// The skin items of one bar.
struct BarItems {
    const TacSectionMasks& Track1;
    const TacSectionMasks& Track2;
    const TacSectionMasks& Arrow1;
    const TacSectionMasks& Arrow2;
    const TacSectionMasks& Thumb;
};

BarItems ItemsOf(const TSkinTables& t, TScrollOrientation o)
{
    const TacCommonIndexes& c = t.CommonIndexes;
    if (o == soVertical)
        return {c.ScrollBars[asBar1V], c.ScrollBars[asBar2V], c.ScrollParts[asBtnTop], c.ScrollParts[asBtnBottom],
                c.ScrollParts[asSliderV]};
    return {c.ScrollBars[asBar1H], c.ScrollBars[asBar2H], c.ScrollParts[asBtnLeft], c.ScrollParts[asBtnRight],
            c.ScrollParts[asSliderH]};
}

TSize FrameOf(const TSkinTables& t, const TacSectionMasks& m)
{
    return SectionExists(t, m.Section) && ImageExists(t, m.BordersMask) ? ImageStateSize(t, m.BordersMask) : TSize{};
}

// The state a part is drawn in: pressed, hot or normal.
int StateOf(TScrollPart part, const ScrollBarLook& look)
{
    if (look.Pressed == part)
        return 2;
    return look.Hot == part ? 1 : 0;
}

// One part: its section with its border image, then its glyph centred.
void PaintPart(const TSkinTables& t, const TacSectionMasks& m, bool glyph, TBitmap& bitmap, const TRect& r, int state,
               const BgCache& behind)
{
    if (r.Empty() || !SectionExists(t, m.Section))
        return;
    PaintSectionWithMask(t, m.Section, m.BordersMask, {m.Pattern, m.HotPattern}, {&bitmap, r, r.Left, r.Top}, state,
                         true, behind);
    if (!glyph || !ImageExists(t, m.GlyphMask))
        return;
    const TSize size = ImageStateSize(t, m.GlyphMask);
    const TPoint at{r.Left + (r.Width() - size.cx) / 2, r.Top + (r.Height() - size.cy) / 2};
    DrawMaskImage(t, bitmap, at, state, BgCacheFromBitmap(bitmap, 0, 0), t.Images[static_cast<std::size_t>(m.GlyphMask)],
                  1);
}

void PrepareBitmap(TBitmap& bitmap, int w, int h)
{
    if (bitmap.PixelFormat() != TPixelFormat::pf32bit && bitmap.PixelFormat() != TPixelFormat::pf24bit)
        bitmap.SetPixelFormat(TPixelFormat::pf24bit);
    bitmap.SetSize(w, h);
}

// What lies behind, copied (picture) or filled (colour) over the bitmap.
void FillBehind(TBitmap& bitmap, const BgCache& behind)
{
    const TRect whole{0, 0, bitmap.Width(), bitmap.Height()};
    if (behind.HasBitmap && behind.Bitmap && behind.Bitmap != &bitmap)
        CopyBitmapRect(bitmap, 0, 0, *behind.Bitmap,
                       {behind.X, behind.Y, behind.X + whole.Width(), behind.Y + whole.Height()});
    else if (!behind.HasBitmap && behind.SolidColor != clNone)
        FillSolidRect(bitmap, whole, behind.SolidColor);
}

// The washed-out look: the bar mixed with what lies behind it.
void FadeDisabled(TBitmap& bitmap, const BgCache& behind)
{
    const int w = bitmap.Width(), h = bitmap.Height();
    if (behind.HasBitmap && behind.Bitmap) {
        // BlendByFactor keeps the given share of the destination (the bar)
        // and takes the rest from the parent's stretch (inclusive rectangle).
        BlendByFactor(bitmap, 0, 0, kNoKey, kDisabledKeepOverPicture,
                      {behind.X, behind.Y, behind.X + w - 1, behind.Y + h - 1}, *behind.Bitmap);
        return;
    }
    if (behind.SolidColor != clNone)
        ShadeRoundRect(bitmap, {0, 0, w, h}, kDisabledKeepOverColour, 0, 0, behind.SolidColor);
}

}  // namespace

ScrollArrowFrames ScrollArrowFramesOf(const TSkinTables& t)
{
    return {FrameOf(t, t.CommonIndexes.ScrollParts[asBtnLeft]), FrameOf(t, t.CommonIndexes.ScrollParts[asBtnTop])};
}

bool SkinPaintsScrollBar(const TSkinTables& t, TScrollOrientation o)
{
    const BarItems items = ItemsOf(t, o);
    return SectionExists(t, items.Track1.Section) && SectionExists(t, items.Track2.Section);
}

ScrollBarLayout WithThumbAt(ScrollBarLayout l, int thumbStart)
{
    if (!l.HasThumb)
        return l;
    const long long trackStart = static_cast<long long>(l.Start) + l.Arrow;
    const long long room = static_cast<long long>(l.Track) - l.ThumbLength;
    const long long offset = std::clamp(static_cast<long long>(thumbStart) - trackStart, 0LL, room);
    l.ThumbOffset = static_cast<int>(offset);
    l.ThumbStart = static_cast<int>(trackStart + offset);
    return l;
}

bool PaintScrollBar(const TSkinTables& t, const ScrollBarLayout& l, const ScrollBarLook& look, const BgCache& behind,
                    TBitmap& bitmap)
{
    const bool vertical = l.Orientation == soVertical;
    // The thickness worked out in 64 bits: a layout keeps any rectangle.
    const long long thickness = vertical ? static_cast<long long>(l.Bar.Right) - l.Bar.Left
                                         : static_cast<long long>(l.Bar.Bottom) - l.Bar.Top;
    if (!SkinPaintsScrollBar(t, l.Orientation) || l.Length <= 1 || thickness <= 0 || thickness > INT_MAX)
        return false;
    const int across = static_cast<int>(thickness);
    PrepareBitmap(bitmap, vertical ? across : l.Length, vertical ? l.Length : across);
    FillBehind(bitmap, behind);

    // A stretch [from, to) along the bar, across its whole thickness.
    auto along = [&](long long from, long long to) {
        const int a = static_cast<int>(std::clamp(from, 0LL, static_cast<long long>(l.Length)));
        const int b = static_cast<int>(std::clamp(to, static_cast<long long>(a), static_cast<long long>(l.Length)));
        return vertical ? TRect{0, a, across, b} : TRect{a, 0, b, across};
    };
    const BarItems items = ItemsOf(t, l.Orientation);
    // The track's halves meet under the thumb's middle, or in the bar's
    // middle without a thumb, so each half may be drawn pressed alone.
    const long long thumb = static_cast<long long>(l.ThumbStart) - l.Start;
    const long long split = l.HasThumb ? thumb + l.ThumbLength / 2 : l.Length / 2;
    PaintPart(t, items.Track1, false, bitmap, along(0, split), look.Pressed == spTrackBefore ? 2 : 0, behind);
    PaintPart(t, items.Track2, false, bitmap, along(split, l.Length), look.Pressed == spTrackAfter ? 2 : 0, behind);
    PaintPart(t, items.Arrow1, true, bitmap, along(0, l.ButtonLength), StateOf(spFirstArrow, look), behind);
    PaintPart(t, items.Arrow2, true, bitmap, along(l.Length - l.ButtonLength, l.Length), StateOf(spSecondArrow, look),
              behind);
    if (look.Enabled && l.HasThumb)
        PaintPart(t, items.Thumb, true, bitmap, along(thumb, thumb + l.ThumbLength), StateOf(spThumb, look), behind);
    if (!look.Enabled)
        FadeDisabled(bitmap, behind);
    return true;
}

void PaintScrollCorner(const TSkinTables& t, const BgCache& behind, bool grip, TBitmap& bitmap)
{
    if (bitmap.Empty())
        return;
    FillBehind(bitmap, behind);
    if (!grip)
        return;
    const int image = FindImageExact(t, "GLOBALINFO", "GRIPIMAGE");
    if (!ImageExists(t, image))
        return;
    const TSize size = ImageStateSize(t, image);
    DrawMaskImage(t, bitmap, {bitmap.Width() - size.cx, bitmap.Height() - size.cy}, 0, BgCacheFromBitmap(bitmap, 0, 0),
                  t.Images[static_cast<std::size_t>(image)], 1);
}

}  // namespace taramel
