/*
 * Picks and draws one image of a button's glyph strip, places a glyph and caption inside a button,
 * and paints small arrow heads. GlyphIndex chooses the strip image from GlyphDraw's state, and
 * DrawGlyph calls it first, then draws a 24-bit copy by blending or by copying without its key
 * colour. DrawCentredGlyph composites 32-bit glyphs by their alpha and key-copies any other glyph.
 * LayoutGlyphAndText works out positions only and draws nothing, returning them in client
 * coordinates.
 */
#include "paint/Glyphs.h"

#include <algorithm>
#include <utility>

#include "paint/BgCache.h"
#include "paint/Masks.h"
#include "paint/PixelView.h"
#include "paint/Textures.h"
#include "render/FactorOps.h"
#include "render/KeyOps.h"
#include "render/PixelMath.h"
#include "skin/SkinLookups.h"

namespace taramel {

int GlyphIndex(const TBitmap& glyph, const GlyphDraw& d)
{
    // A zero count, or a strip narrower than its count, leaves every image zero pixels wide, so -1
    // tells callers to draw nothing.
    if (d.NumGlyphs < 1 || glyph.Width() / d.NumGlyphs < 1)
        return -1;
    if (d.NumGlyphs == 1 || !d.Enabled)
        return 0;
    const bool fourBit = glyph.PixelFormat() == TPixelFormat::pf4bit;
    const int down = d.Down ? 1 : 0;
    switch (d.State) {
    case 1:
        return fourBit ? 0 : 1;
    case 2:
        // For example, 4 images with Down set give index 3, and 3 images without Down give index
        // 2. With fewer images, a 2-image 24-bit strip falls back to image 1.
        if (d.NumGlyphs > down + 2)
            return down + 2;
        return fourBit ? 0 : std::min(1, d.NumGlyphs - 1);
    default:
        // States the buttons do not produce draw the normal glyph.
        return 0;
    }
}

void DrawGlyph(const TBitmap& glyph, TBitmap& destination, TPoint at, const GlyphDraw& d)
{
    const int e = GlyphIndex(glyph, d);
    if (e < 0 || glyph.Height() < 1)
        return;
    // The working copy is converted to 24 bits so that the blend and key copy read plain RGB, and
    // the caller's glyph stays untouched.
    TBitmap copy;
    copy.Assign(glyph);
    copy.SetPixelFormat(TPixelFormat::pf24bit);
    // Out-of-range percents are clamped first: 150 becomes factor 1.0 and -5 becomes 0.0.
    const double f = std::clamp(d.BlendPercent, 0, 100) / 100.0;
    const int h = copy.Height();
    const int w = copy.Width() / d.NumGlyphs;
    if (d.NumGlyphs == 1) {
        if (!d.Enabled && (d.DisabledKinds & dgGrayed))
            GrayscaleBitmap(copy);
        const TColor key = copy.PixelColor(0, h - 1);
        const TRect whole{0, 0, copy.Width() - 1, h - 1};
        // An enabled single image blends only in the normal state with a nonzero percent. A
        // disabled one with the blended kind uses a fixed factor of 0.5 whatever the percent.
        if (d.Enabled ? (d.State == 0 && d.BlendPercent >= 1) : (d.DisabledKinds & dgBlended) != 0)
            BlendByFactor(destination, at.X, at.Y, key, d.Enabled ? f : 0.5, whole, copy);
        else
            CopyKeyPart(destination, copy, at.X, at.Y, false, EmptyBgCache, key, whole);
        return;
    }
    // The rectangle is inclusive. For example, image 2 of a 48-pixel, 3-image strip spans columns
    // 32 to 47.
    const TRect from{e * w, 0, (e + 1) * w - 1, h - 1};
    if (!d.Enabled && d.State == 0 && d.BlendPercent > 0) {
        BlendByFactor(destination, at.X, at.Y, copy.PixelColor(0, h - 1), f, from, copy);
        return;
    }
    // The key is the bottom-left pixel of the chosen image when enabled. When disabled it is the
    // strip's bottom-left pixel.
    const TColor key = copy.PixelColor(d.Enabled ? from.Left : 0, h - 1);
    CopyKeyPart(destination, copy, at.X, at.Y, false, EmptyBgCache, key, from);
}

void DrawCentredGlyph(TBitmap& destination, const TBitmap& glyph, const TRect& r)
{
    using paintdetail::PixelView;
    const PixelView dst(&destination);
    if (!dst.Valid() || glyph.Empty())
        return;
    const int x0 = r.Left + (r.Width() - glyph.Width()) / 2;
    const int y0 = r.Top + (r.Height() - glyph.Height()) / 2;
    if (glyph.PixelFormat() != TPixelFormat::pf32bit) {
        TBitmap copy;
        copy.Assign(glyph);
        copy.SetPixelFormat(TPixelFormat::pf24bit);
        CopyNonKeyPixels(destination, copy, x0, y0, static_cast<TColor>(copy.PixelColor(0, copy.Height() - 1)));
        return;
    }
    const PixelView src(&glyph);
    for (int y = 0; y < src.Height; ++y)
        for (int x = 0; x < src.Width; ++x) {
            const std::uint8_t* s = src.At(x, y);
            if (s[3] == 0 || !dst.Contains(x0 + x, y0 + y))
                continue;
            std::uint8_t* d = dst.At(x0 + x, y0 + y);
            for (int k = 0; k < 3; ++k)
                d[k] = OverByte(d[k], s[k], s[3]);
            // Drawn pixels on a 32-bit destination are made fully opaque, whatever alpha the
            // source pixel had.
            if (dst.Is32())
                d[3] = 255;
        }
}

GlyphTextLayout LayoutGlyphAndText(const TRect& client, int glyphW, int glyphH, int textW, int textH,
                                   bool rightToLeft, int spacing, int margin, int alignment, int layout)
{
    if (rightToLeft && (layout == glGlyphLeft || layout == glGlyphRight))
        layout = layout == glGlyphLeft ? glGlyphRight : glGlyphLeft;
    const int cw = client.Width(), ch = client.Height();
    const bool vertical = layout == glGlyphTop || layout == glGlyphBottom;
    int gx = 0, gy = 0, tx = 0, ty = 0;
    if (vertical) {
        gx = (cw - glyphW + 1) / 2;
        tx = (cw + 1 - textW) / 2;
    } else {
        gy = (ch - glyphH + 1) / 2;
        ty = (ch + 1 - textH) / 2;
    }
    // Spacing is dropped when either part has no width, so a lone glyph or caption is not pushed
    // off centre.
    int s = (textW == 0 || glyphW == 0) ? 0 : spacing;
    int m = margin;
    const int c = vertical ? ch : cw, g = vertical ? glyphH : glyphW, t = vertical ? textH : textW;
    // For example, a 100-wide client, a 16-wide glyph and 40-wide text give (100 - 16 - 40) / 3 =
    // 14 for both margin and spacing.
    if (m == -1 && s < 0)
        m = s = (c - g - t) / 3;
    else if (m == -1)
        m = 2;
    else if (m >= 0 && s < 0)
        s = ((c - m - g) - t) / 2;
    switch (layout) {
    case glGlyphRight:
        if (alignment == gaLeft) {
            tx = m;
            gx = m + textW + s;
        } else if (alignment == gaRight) {
            gx = cw - m - glyphW;
            tx = gx - s - textW;
        } else {
            tx = (cw - textW - s - glyphW) / 2;
            gx = tx + textW + s;
        }
        break;
    case glGlyphTop:
        gy = (ch - glyphH - s - textH) / 2;
        ty = gy + glyphH + s;
        break;
    case glGlyphBottom:
        gy = (ch - glyphH) - (ch - glyphH - s - textH) / 2;
        ty = gy - s - textH;
        break;
    default:
        // With the left alignment, margin 2, a 16-wide glyph and spacing 4, the glyph sits at 2
        // and the text at 22.
        if (alignment == gaLeft) {
            gx = m;
            tx = m + glyphW + s;
        } else if (alignment == gaRight) {
            tx = cw - m - textW;
            gx = tx - s - glyphW;
        } else {
            gx = (cw - textW - s - glyphW) / 2;
            tx = gx + glyphW + s;
        }
        break;
    }
    GlyphTextLayout out;
    out.Glyph = {gx + client.Left, gy + client.Top};
    out.TextRect = {tx + client.Left, ty + client.Top, tx + client.Left + textW, ty + client.Top + textH};
    return out;
}

void DrawArrowHead(TBitmap& destination, const TRect& r, TArrowDirection direction, TColor color)
{
    // Row k of the head (k = 0 at its base) is 7 - 2k pixels long.
    constexpr int kBase = 7, kDepth = 4;
    const bool vertical = direction == TArrowDirection::Up || direction == TArrowDirection::Down;
    const int w = vertical ? kBase : kDepth, h = vertical ? kDepth : kBase;
    // The head's box is 7 by 4 for up and down, and 4 by 7 for left and right, centred with
    // integer halving.
    const int x0 = r.Left + (r.Width() - w) / 2, y0 = r.Top + (r.Height() - h) / 2;
    for (int k = 0; k < kDepth; ++k) {
        TRect line;
        switch (direction) {
        // Rectangles are half-open. Row k = 0 covers x0 to x0 + 7 (7 pixels), and k = 3 covers x0
        // + 3 to x0 + 4 (1 pixel), giving the tip.
        case TArrowDirection::Down: line = {x0 + k, y0 + k, x0 + kBase - k, y0 + k + 1}; break;
        case TArrowDirection::Up: line = {x0 + k, y0 + kDepth - 1 - k, x0 + kBase - k, y0 + kDepth - k}; break;
        case TArrowDirection::Right: line = {x0 + k, y0 + k, x0 + k + 1, y0 + kBase - k}; break;
        case TArrowDirection::Left: line = {x0 + kDepth - 1 - k, y0 + k, x0 + kDepth - k, y0 + kBase - k}; break;
        }
        FillSolidRect(destination, line, color);
    }
}

TColor ArrowColor(const TSkinTables& tables, int section, int state, bool enabled)
{
    if (!enabled)
        return clGrayText;
    if (!SectionExists(tables, section))
        return clWindowText;
    const TsGeneralData& s = tables.Sections[section];
    // A hot colour of -1 means the section has none, so hot and pressed states fall back to the
    // normal text colour.
    return state > 0 && s.HotFontColor[0] != -1 ? s.HotFontColor[0] : s.FontColor[0];
}

}  // namespace taramel
