/*
 * Draws a framework bitmap button: the skinned push button from TacBtnWnd, with the owning
 * TBitBtn's glyph beside its caption. Button finds that TBitBtn, and GlyphSize takes one frame of
 * its glyph strip. TextSize measures the caption in the width the glyph leaves. Place centres the
 * glyph and text together and shifts both by a pixel in state 2. DrawGlyph puts the frame for the
 * current state into the skin cache. With no glyph, TextRect uses the base layout.
 */
#include "windows/BitBtnWnd_win.h"

#include <algorithm>

#include "controls/BitBtn.h"
#include "paint/Text_win.h"
#include "render/Bitmap_win.h"

namespace taramel {

const TBitBtn* TacBitBtnWnd::Button() const
{
    return dynamic_cast<const TBitBtn*>(SkinData().OwnerControl());
}

TSize TacBitBtnWnd::GlyphSize() const
{
    const TBitBtn* button = Button();
    if (button == nullptr || button->Glyph.Empty())
        return TSize{0, 0};
    // The glyph holds NumGlyphs frames side by side, so one frame is the total width divided by
    // the count, clamped to at least 1. Example: a 64-pixel strip with 4 frames gives 16.
    return TSize{button->Glyph.Width() / std::max(1, button->NumGlyphs), button->Glyph.Height()};
}

TSize TacBitBtnWnd::TextSize(HDC dc)
{
    // The caption shares the width with the glyph and the gap after it.
    const int glyph = GlyphSize().cx;
    // Example: a 100-pixel window with a 16-pixel glyph leaves 100 - (16 + 4) - 4 = 76 pixels; the
    // room is never negative.
    const int room = std::max(0, static_cast<int>(WndSize.cx) - (glyph > 0 ? glyph + kSpacing : 0) - 4);
    RECT r{0, 0, room, 0};
    const UINT lines = (Style() & BS_MULTILINE) != 0 ? DT_WORDBREAK : DT_SINGLELINE;
    DrawTextUtf8(dc, CaptionUtf8(), r, DT_CALCRECT | DT_EXPANDTABS | DT_CENTER | lines);
    return TSize{r.right - r.left, r.bottom - r.top};
}

GlyphTextLayout TacBitBtnWnd::Place(HDC dc, int state)
{
    const TSize glyph = GlyphSize();
    const TSize text = Caption().empty() ? TSize{0, 0} : TextSize(dc);
    GlyphTextLayout place = LayoutGlyphAndText(TRect{0, 0, WndSize.cx, WndSize.cy}, glyph.cx, glyph.cy, text.cx,
                                               text.cy, false, kSpacing, -1, gaCenter, glGlyphLeft);
    // State 2 is the pressed state: glyph and text both move one pixel right and down.
    if (state == 2) {
        place.Glyph = TPoint{place.Glyph.X + 1, place.Glyph.Y + 1};
        place.TextRect = TRect{place.TextRect.Left + 1, place.TextRect.Top + 1, place.TextRect.Right + 1,
                               place.TextRect.Bottom + 1};
    }
    return place;
}

TRect TacBitBtnWnd::TextRect(HDC dc, int state)
{
    // Without a glyph the caption is placed exactly as on a plain push button.
    if (GlyphSize().cx <= 0)
        return TacBtnWnd::TextRect(dc, state);
    return Place(dc, state).TextRect;
}

void TacBitBtnWnd::DrawGlyph(int state)
{
    const TBitBtn* button = Button();
    TsCommonData& data = SkinData();
    if (button == nullptr || GlyphSize().cx <= 0 || !data.CacheBmp)
        return;
    TBitmap& cache = *data.CacheBmp;
    HDC dc = BitmapDC(cache);
    if (dc == nullptr)
        return;
    // The window font is selected only so Place measures the caption as it is drawn, and it is
    // restored at once; GdiFlush completes the GDI drawing already in the cache before DrawGlyph
    // writes into it.
    const int saved = SaveDC(dc);
    SelectObject(dc, WindowFont());
    const TPoint at = Place(dc, state).Glyph;
    RestoreDC(dc, saved);
    GdiFlush();
    GlyphDraw how;
    how.State = state;
    how.Enabled = IsWindowEnabled(Handle()) != FALSE;
    how.DisabledKinds = dgBlended;
    how.NumGlyphs = std::max(1, button->NumGlyphs);
    taramel::DrawGlyph(button->Glyph, cache, at, how);
}

}  // namespace taramel
