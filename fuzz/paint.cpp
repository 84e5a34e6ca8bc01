// Painting fuzzed skins: the input's first 32 bytes choose picture sizes,
// the painted sizes and states and, when asked, raw values written over the
// loaded images' records (rectangles, counts, borders, modes); the rest is
// the options text. Every section, image and glyph is then painted into
// 24- and 32-bit bitmaps over each kind of parent, and popup menus of any
// size (background, item faces, dividers, border strips), glows of any
// control, margin and cut, and scroll bars of any size and scroll state are
// laid out and painted. Nothing may read or
// write outside a bitmap, divide by zero or loop for ever; loading errors
// are fine.
#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/Exception.h"
#include "engine/MenuLayout.h"
#include "engine/MenuPaint.h"
#include "paint/GlowGeometry.h"
#include "paint/Glyphs.h"
#include "paint/Masks.h"
#include "paint/ScrollBarPaint.h"
#include "paint/ScrollGeometry.h"
#include "paint/SectionPaint.h"
#include "paint/Textures.h"
#include "skin/SkinFiles.h"
#include "skin/SkinLoader.h"
#include "skin/SkinLookups.h"
#include "tests/skin/loader_bmp.h"

namespace {

using namespace taramel;

constexpr std::size_t kParams = 32;

struct Params {
    const std::uint8_t* p;
    std::size_t n;
    std::size_t at = 0;
    // Reads wrap round the 32 parameter bytes through at % n, so any number of reads is allowed
    // and later choices reuse earlier bytes; with n zero every read gives 0.
    int Byte() { return n ? p[at++ % n] : 0; }
    // Two bytes make a 16-bit value that is sign-extended through int16_t, so the result lies in
    // -32768..32767, and a later % keeps that sign, e.g. -100 % 80 gives -20.
    int Short() { return static_cast<std::int16_t>(Byte() | Byte() << 8); }
    // Returns 0..below-1, so below must be positive; every caller adds at least 1 or passes a
    // positive constant.
    int Small(int below) { return Byte() % below; }
};

// Builds a w by h 24-bit BMP through test::Bmp24, which is given a colour for each pixel; seed
// shifts the pattern so the three pictures differ.
std::vector<std::uint8_t> Picture(int w, int h, int seed)
{
    return test::Bmp24(w, h, [seed](int x, int y) -> std::uint32_t {
        // Some key pixels, some grey mask values, some colours.
        if ((x + y + seed) % 5 == 0)
            return 0xFF00FF;
        // The product wraps in unsigned arithmetic and is masked to 24 bits. For x=0, y=0, seed=5,
        // (0+0+5)%5 is 0, so that pixel takes the key colour instead.
        return static_cast<std::uint32_t>((x * 37 + y * 11 + seed) * 2654435761u) & 0xFFFFFF;
    });
}

// Overwrites a loaded image record with raw values. Because % keeps the sign, the rectangle
// corners range over -79..79 and -199..199, ImageCount over -5..5, MaskType over -2..2,
// StretchMode over -15..15, WL and WT over -39..39, while WR and WB stay full int16.
void Scramble(TsMaskData& m, Params& q)
{
    m.ImageRect = {q.Short() % 80, q.Short() % 80, q.Short() % 200, q.Short() % 200};
    m.ImageCount = static_cast<std::int16_t>(q.Short() % 6);
    m.MaskType = static_cast<std::int16_t>(q.Short() % 3);
    m.StretchMode = static_cast<std::int16_t>(q.Short() % 16);
    m.WL = static_cast<std::int16_t>(q.Short() % 40);
    m.WT = static_cast<std::int16_t>(q.Short() % 40);
    m.WR = static_cast<std::int16_t>(q.Short());
    m.WB = static_cast<std::int16_t>(q.Short());
}

void PaintAll(const TSkinTables& t, Params& q)
{
    // One target size, w in 1..70 and h in 1..50, is used for both pixel formats.
    const int w = 1 + q.Small(70), h = 1 + q.Small(50);
    for (TPixelFormat f : {TPixelFormat::pf24bit, TPixelFormat::pf32bit}) {
        TBitmap dst(w, h, f);
        TBitmap parent(1 + q.Small(60), 1 + q.Small(60), q.Small(2) ? TPixelFormat::pf32bit : TPixelFormat::pf24bit);
        // There are four backgrounds: the empty cache, a colour-only cache with no bitmap, a
        // window into the parent at an offset of -99..99, and a cache that reads from dst itself
        // while dst is being painted.
        const BgCache caches[] = {EmptyBgCache, BgCache{nullptr, 0, 0, 0x123456, false},
                                  BgCacheFromBitmap(parent, q.Short() % 100, q.Short() % 100),
                                  BgCacheFromBitmap(dst, 0, 0)};
        // The caps of 24 sections and 40 images keep the time per input bounded.
        for (std::size_t s = 0; s < t.Sections.size() && s < 24; ++s) {
            const BgCache& bg = caches[q.Small(4)];
            // Left lies in -2..w-2 and Right in 0..w+2, so rectangles may start off the bitmap or
            // be inverted; with w=1, Left is -2 or -1.
            const TRect r{q.Small(w + 1) - 2, q.Small(h + 1) - 2, q.Small(w + 3), q.Small(h + 3)};
            // The image index runs from -1 to Images.size(), one past the last image, and the
            // second field runs over -1..1.
            const SectionPatterns p{q.Small(static_cast<int>(t.Images.size()) + 2) - 1, q.Small(3) - 1};
            PaintSection(t, static_cast<int>(s), t.Sections[s].SectionName, bg, p, {&dst, r, q.Small(5), q.Small(5)},
                         q.Small(6) - 1, q.Small(2));
            // The colour is either 0xFF00FF, the key colour in Picture, or 0x80.
            PaintSectionBackground(t, static_cast<int>(s), t.Sections[s].SectionName, bg, q.Small(2) ? 0xFF00FF : 0x80,
                                   p, {&dst, {0, 0, w, h}, 0, 0}, q.Small(2));
            // The index runs up to Images.size(), one past the last image.
            PaintSectionWithMask(t, static_cast<int>(s), q.Small(static_cast<int>(t.Images.size()) + 1), p,
                                 {&dst, {0, 0, w, h}, q.Small(3), 0}, q.Small(4), q.Small(2), bg);
        }
        for (std::size_t i = 0; i < t.Images.size() && i < 40; ++i) {
            const TsMaskData& m = t.Images[i];
            const BgCache& bg = caches[q.Small(4)];
            // The state runs over -2..5, outside the usual states at both ends.
            const int state = q.Small(8) - 2;
            DrawMaskImage(t, dst, {q.Small(w + 20) - 10, q.Small(h + 20) - 10}, state, bg, m, q.Small(3));
            DrawMaskRect(t, dst, {q.Small(w) - 3, q.Small(h) - 3, q.Small(w + 6), q.Small(h + 6)}, q.Small(2),
                         q.Small(2), state, m, bg);
            TRect r{q.Small(w) - 2, q.Small(h) - 2, q.Small(w + 4), q.Small(h + 4)};
            PaintTexture(t, dst, r, nullptr, q.Small(16), m);
            r = {q.Small(w) - 2, q.Small(h) - 2, q.Small(w + 4), q.Small(h + 4)};
            PaintMaskedTexture(t, dst, r, bg, q.Small(2) * 10, m);
            // The key rectangles are collected for width w and then painted by DrawMaskRegionParts
            // in the same state.
            TAOR rects;
            CollectKeyRects(t, rects, w, m, q.Small(2), q.Small(10));
            DrawMaskRegionParts(t, dst, state, m, rects);
            // Copy and glyph drawing need a source bitmap, so images without one skip this part.
            if (const TBitmap* src = MaskSourceBitmap(t, m)) {
                CopyImageThroughMask(dst, {q.Small(w) - 4, q.Small(h) - 4, q.Small(w + 8), q.Small(h + 8)},
                                     {q.Short() % 90, q.Short() % 90, q.Short() % 90, q.Short() % 90}, q.Small(2), bg,
                                     *src);
                GlyphDraw g;
                // NumGlyphs may be -1 or 0 and BlendPercent runs over -149..149, past 100.
                g.NumGlyphs = q.Small(6) - 1;
                g.State = q.Small(4);
                g.Down = q.Small(2);
                g.Enabled = q.Small(2);
                g.DisabledKinds = static_cast<unsigned>(q.Small(4));
                g.BlendPercent = q.Short() % 150;
                DrawGlyph(*src, dst, {q.Small(w + 10) - 5, q.Small(h + 10) - 5}, g);
                DrawCentredGlyph(dst, *src,
                                 {q.Small(w + 10) - 5, q.Small(h + 10) - 5, q.Small(w + 10) - 5, q.Small(h + 10) - 5});
            }
        }
    }
}

void PaintMenus(const TSkinTables& t, Params& q)
{
    MenuBackgroundMetrics m;
    // The size may be negative down to -10; the bitmap below clamps it to 0, but the metrics keep
    // the negative value.
    m.Size = TSize{q.Small(180) - 10, q.Small(140) - 10};
    m.SkinBorderWidth = MenuSkinBorderWidth(t);
    m.GlyphColumnWidth = q.Short() % 300;
    m.ExtraLineWidth = q.Small(2) ? q.Short() % 90 : 0;
    m.HasExtraGlyph = q.Small(2);
    m.ExtraGlyph = TSize{q.Short() % 120, q.Short() % 120};
    m.ExtraCaptionHeight = q.Short() % 60;
    TBitmap background(std::max(m.Size.cx, 0), std::max(m.Size.cy, 0), TPixelFormat::pf24bit);
    // Small(64) % size picks a loaded section name; with 5 sections and a value of 63, 63 % 5
    // picks index 3. With no sections a literal name is used.
    const std::string extra =
        t.Sections.empty() ? "EXTRALINE" : t.Sections[static_cast<std::size_t>(q.Small(64)) % t.Sections.size()].SectionName;
    TAOR cut;
    PaintMenuBackground(t, m, MenuIcoLineSection(TacMenuSupport{}), extra, background, cut);
    MenuSettings s;
    s.BorderWidth = q.Short() % 70;
    s.Margin = q.Short() % 70;
    s.Spacing = q.Short() % 70;
    for (int i = 0; i < 4; ++i) {
        // Items may be 0 by 0, and their origin lies anywhere in -219..219 relative to the
        // background.
        TBitmap item(q.Small(120), q.Small(40), TPixelFormat::pf24bit);
        const TPoint at{q.Short() % 220, q.Short() % 220};
        MenuItemFace face;
        face.Enabled = q.Small(2);
        face.Selected = q.Small(2);
        face.Checked = q.Small(2);
        face.Radio = q.Small(2);
        face.HasGlyph = q.Small(3) == 0;
        face.Margin = q.Short() % 60;
        PaintMenuItemFace(t, item, background, at, face);
        const TRect itemRect{at.X, at.Y, at.X + item.Width(), at.Y + item.Height()};
        const TRect line = MenuDividerRect(s, itemRect, m.ExtraLineWidth, m.GlyphColumnWidth);
        // The divider comes back in background coordinates, so subtracting at turns it into item
        // coordinates.
        PaintMenuDivider(t, item, background, at, {line.Left - at.X, line.Top - at.Y, line.Right - at.X,
                                                   line.Bottom - at.Y});
        FadeDisabledMenuItem(item, background, at);
        // The strips are computed and dropped, so only the arithmetic is exercised.
        MenuItemBorderStrips(s, m.Size, itemRect, q.Small(2), q.Small(2), m.ExtraLineWidth, m.SkinBorderWidth);
    }
    // A menu bar: the line over any part of a frame, items placed and faced
    // over it wherever the system puts them.
    TBitmap frame(q.Small(200), q.Small(80), TPixelFormat::pf24bit);
    const std::string lineSection =
        t.Sections.empty() ? "MENULINE" : t.Sections[static_cast<std::size_t>(q.Small(64)) % t.Sections.size()].SectionName;
    // The corners range over -289..229 and -149..89, so the line may lie partly or wholly off the
    // frame or be inverted.
    PaintMenuLine(t, frame, {q.Short() % 260 - 30, q.Short() % 120 - 30, q.Short() % 260 - 30, q.Short() % 120 - 30},
                  lineSection);
    // The three raw int16 arguments are unbounded, so % below trims the measured size to ±299 by
    // ±59.
    const TSize barItem = MeasureMenuBarItemSize(q.Short(), q.Short(), q.Short());
    const TMenuBarItemPlaces places =
        MenuBarItemPlaces({barItem.cx % 300, barItem.cy % 60}, {q.Short() % 80, q.Short() % 80}, q.Small(2));
    // Corners are clamped to 0 and then reduced, giving 0..299 by 0..59.
    TBitmap barFace(std::max(places.Caption.Right, 0) % 300, std::max(places.Caption.Bottom, 0) % 60,
                    TPixelFormat::pf24bit);
    const TPoint on{q.Short() % 240 - 20, q.Short() % 100 - 20};
    MenuItemFace hot;
    hot.Selected = q.Small(2);
    hot.Enabled = q.Small(2);
    PaintMenuItemFace(t, barFace, frame, on, hot);
    FadeDisabledMenuItem(barFace, frame, on);

    // The glow rectangles, borders and last argument take raw int16 values; the result is not
    // used.
    const TRect control{q.Short(), q.Short(), q.Short(), q.Short()};
    const TRect visible{q.Short(), q.Short(), q.Short(), q.Short()};
    PlaceGlow(control, visible, GlowBorders{q.Short(), q.Short(), q.Short(), q.Short()}, q.Short());
}

// Any int: the edges of the range, small values and raw ones.
int AnyInt(Params& q)
{
    // Cases 0 and 1 give the ends of the int range and case 2 gives -20..19. The other three cases
    // shift a short by 0, 8 or 16 bits and xor in another, so a short of -1 shifted 16 bits gives
    // 0xFFFF0000, and ^5 makes -65531.
    switch (q.Small(6)) {
    case 0: return INT_MIN;
    case 1: return INT_MAX;
    case 2: return q.Small(40) - 20;
    default: return static_cast<int>(static_cast<unsigned>(q.Short()) << (q.Small(3) * 8)) ^ q.Short();
    }
}

// Scroll bars of any size and any scroll state (a minimum above the
// maximum, a page beyond the range, the int range's ends), hit tested,
// dragged and painted in every look over a picture and over a colour.
void PaintScrollBars(TSkinTables& t, Params& q)
{
    // Runs on the tables before ScrollArrowFramesOf and the painters read them.
    RefreshCommonIndexes(t);
    ScrollFrame f;
    f.Window = {q.Short() % 50, q.Short() % 50, q.Short() % 300, q.Short() % 300};
    f.Edges = {q.Short() % 20, q.Short() % 20, q.Short() % 20, q.Short() % 20};
    f.HorzThickness = q.Short() % 40;
    f.VertThickness = q.Short() % 40;
    f.HorzShown = q.Small(2);
    f.VertShown = q.Small(2);
    f.LeftScrollBar = q.Small(2);
    const ScrollBarRects rects = LayoutScrollBars(f);
    // Five independent AnyInt values allow a minimum above the maximum, a page beyond the range
    // and positions at INT_MIN or INT_MAX.
    const ScrollInfo info{AnyInt(q), AnyInt(q), AnyInt(q), AnyInt(q), AnyInt(q)};
    const ScrollArrowFrames frames = ScrollArrowFramesOf(t);
    TBitmap parent(1 + q.Small(60), 1 + q.Small(60), TPixelFormat::pf24bit);
    const BgCache behind[] = {BgCacheFromBitmap(parent, q.Short() % 100, q.Short() % 100),
                              BgCache{nullptr, 0, 0, 0x123456, false}, EmptyBgCache};
    for (TScrollOrientation o : {soHorizontal, soVertical}) {
        const int arrow = ScrollArrowLength(o, q.Short() % 40, frames.Left, frames.Top);
        // In one case of four, a bar of arbitrary ints replaces the one laid out from the frame.
        const TRect bar = q.Small(4) == 0 ? TRect{AnyInt(q), AnyInt(q), AnyInt(q), AnyInt(q)}
                                          : (o == soVertical ? rects.Vert : rects.Horz);
        const ScrollBarLayout l = LayoutScrollBar(bar, o, arrow, info, q.Short() % 30);
        const TPoint p{AnyInt(q), AnyInt(q)};
        ScrollPartAt(l, p);
        // The hit test result is dropped; the drag's thumb start is re-placed into the layout and
        // painted.
        const ThumbDrag d = DragThumb(l, info, p, AnyInt(q));
        const ScrollBarLayout shown = WithThumbAt(l, d.ThumbStart);
        // Painting allocates a bar-sized bitmap: only bars of a sensible size.
        const long long across = o == soVertical ? static_cast<long long>(bar.Right) - bar.Left
                                                 : static_cast<long long>(bar.Bottom) - bar.Top;
        // The thickness is widened to long long before multiplying, so large bars are skipped
        // instead of allocating a huge bitmap.
        if (static_cast<long long>(l.Length) * across > 200000)
            continue;
        // Each part runs over -1..5.
        const ScrollBarLook look{static_cast<TScrollPart>(q.Small(7) - 1), static_cast<TScrollPart>(q.Small(7) - 1),
                                 q.Small(2) == 0};
        // The target is at most 2 by 2 and may be empty.
        TBitmap b(q.Small(3), q.Small(3), q.Small(2) ? TPixelFormat::pf32bit : TPixelFormat::pf24bit);
        PaintScrollBar(t, shown, look, behind[q.Small(3)], b);
    }
    TBitmap corner(q.Small(30), q.Small(30), TPixelFormat::pf24bit);
    PaintScrollCorner(t, behind[q.Small(3)], q.Small(2), corner);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Inputs too short to fill the parameter block are ignored.
    if (size < kParams)
        return 0;
    // Params sees only the first 32 bytes, and the options text gets the rest, which is empty when
    // size is exactly 32.
    Params q{data, kParams};
    const std::string text(reinterpret_cast<const char*>(data + kParams), size - kParams);
    TMemoryFileSystem files;
    const std::string folder = "C:\\Skins\\Fuzz\\";
    // The three pictures take their sizes and seeds from the parameter bytes, in order.
    files.AddFile(folder + "MASTER.BMP", Picture(1 + q.Small(96), 1 + q.Small(64), q.Byte()));
    files.AddFile(folder + "A.BMP", Picture(1 + q.Small(40), 1 + q.Small(24), q.Byte()));
    files.AddFile(folder + "B.BMP", Picture(1 + q.Small(12), 1 + q.Small(12), q.Byte()));
    TSkinSource source;
    source.OptionsText = text;
    source.SkinPath = folder;
    source.Files = &files;
    TSkinTables tables;
    try {
        LoadSkin(source, TSkinLoadSettings{}, tables);
    } catch (const Exception&) {
        return 0;
    }
    // The low bit of the next byte decides whether the loaded image records are overwritten.
    if (q.Byte() & 1)
        for (TsMaskData& m : tables.Images)
            Scramble(m, q);
    // All three passes draw from the same Params in turn, so reordering them changes which bytes
    // each pass sees.
    PaintAll(tables, q);
    PaintMenus(tables, q);
    PaintScrollBars(tables, q);
    return 0;
}
