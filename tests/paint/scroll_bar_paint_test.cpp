// The pixels of a skinned scroll bar: a vertical bar 200 px long and 17 wide
// (arrows 17) with pages 0, 10 and 100, a bar of 31 px shared by its arrows,
// a horizontal bar, each part in its normal, hot and pressed look with its
// glyph, the track halves split at the thumb, a dragged thumb, the disabled
// look over a picture (keeps 40 %) and over a colour (keeps 153/256), and a
// skin without track sections that paints nothing.
#include "paint/ScrollBarPaint.h"

#include <gtest/gtest.h>

#include <string>

#include "paint/Textures.h"
#include "skin/SkinFiles.h"
#include "skin/SkinLoader.h"
#include "skin/SkinLookups.h"
#include "tests/skin/loader_bmp.h"

namespace taramel {
namespace {

// Colours as 0x00BBGGRR, each part its own, hot (and pressed) looks apart.
constexpr TColor kTrack1 = 0x102030, kTrack1Hot = 0x112233;
constexpr TColor kTrack2 = 0x405060, kTrack2Hot = 0x445566;
constexpr TColor kArrow = 0x708090, kArrowHot = 0x778899;
constexpr TColor kThumb = 0xA0B0C0, kThumbHot = 0xAABBCC;
constexpr TColor kGlyph[3] = {0x000011, 0x000022, 0x000033};  // the glyph's three states
constexpr TColor kFrame = 0x0000EE;                          // the tall top arrow's border image
constexpr TColor kGrip = 0x00EE00;
constexpr TColor kKey = 0xFF00FF;

// The master bitmap: a 3 x 3 glyph of three states at (0, 0)-(9, 3), a
// border image 10 x 20 (edges 2) at (10, 0)-(20, 20), a 4 x 4 grip at
// (20, 0)-(24, 4).
std::uint32_t Master(int x, int y)
{
    if (x < 9 && y < 3)
        return kGlyph[x / 3];
    if (x >= 10 && x < 20 && y < 20)
        return kFrame;
    if (x >= 20 && x < 24 && y < 4)
        return kGrip;
    return kKey;
}

std::string Section(const char* name, TColor colour, TColor hot, bool glyph)
{
    return std::string("[") + name + "]\nCOLOR=" + std::to_string(colour) + "\nHOTCOLOR=" + std::to_string(hot) +
           "\n" + (glyph ? "GLYPHMASK=@0000,0000,0009,0003,3,0\n" : "");
}

struct SkinOptions {
    bool Tracks = true;
    bool TallTopArrow = false;  // SCROLLBTNTOP gets a border image 20 px tall
    bool Black = false;         // every part black, no glyphs
};

TSkinTables LoadScrollSkin(SkinOptions o = {})
{
    auto part = [&](const char* name, TColor c, TColor hot, bool glyph) {
        return o.Black ? Section(name, 0, 0, false) : Section(name, c, hot, glyph);
    };
    std::string text = "[GLOBALINFO]\nVERSION=6.5\nMASTERBITMAP=MASTER.BMP\nGRIPIMAGE=@0020,0000,0024,0004,1,0\n";
    if (o.Tracks)
        for (const char* h : {"H", "V"}) {
            text += part((std::string("SCROLLBAR1") + h).c_str(), kTrack1, kTrack1Hot, false);
            text += part((std::string("SCROLLBAR2") + h).c_str(), kTrack2, kTrack2Hot, false);
        }
    for (const char* name : {"SCROLLBTNLEFT", "SCROLLBTNRIGHT", "SCROLLBTNBOTTOM", "SCROLLBTNTOP"})
        text += part(name, kArrow, kArrowHot, true);
    if (o.TallTopArrow)  // to the last section: SCROLLBTNTOP
        text += "BORDERSMASK=^0010,0000,0020,0020,0002,0002,0002,0002,1,0,0,0\n";
    for (const char* name : {"SCROLLSLIDERH", "SCROLLSLIDERV"})
        text += part(name, kThumb, kThumbHot, true);
    TMemoryFileSystem files;
    files.AddFile("C:\\Skins\\Scroll\\MASTER.BMP", test::Bmp24(30, 20, Master));
    TSkinSource source;
    source.OptionsText = text;
    source.SkinPath = "C:\\Skins\\Scroll\\";
    source.Files = &files;
    TSkinTables t;
    LoadSkin(source, TSkinLoadSettings{}, t);
    RefreshCommonIndexes(t);
    return t;
}

ScrollInfo Info(int max, int page, int pos) { return {0, max, page, pos, pos}; }

constexpr int kArrowLength = 17;
const TRect kVertBar{300, 40, 317, 240};  // window coordinates: 200 long

TEST(PaintScrollBar, PartsOfAVerticalBarInEachLook)
{
    const TSkinTables t = LoadScrollSkin();
    const BgCache white{nullptr, 0, 0, 0xFFFFFF, false};
    // The thumb of page 10 at 45 lies on [92, 109) of the bar, 17 long.
    const ScrollBarLayout l = LayoutScrollBar(kVertBar, soVertical, kArrowLength, Info(99, 10, 45));
    ASSERT_TRUE(l.HasThumb);
    const struct {
        ScrollBarLook look;
        TColor arrow1, glyph1, track1, thumb, thumbGlyph, track2, arrow2, glyph2;
    } cases[] = {
        {{}, kArrow, kGlyph[0], kTrack1, kThumb, kGlyph[0], kTrack2, kArrow, kGlyph[0]},
        {{spFirstArrow, spNone, true}, kArrowHot, kGlyph[1], kTrack1, kThumb, kGlyph[0], kTrack2, kArrow, kGlyph[0]},
        {{spNone, spSecondArrow, true}, kArrow, kGlyph[0], kTrack1, kThumb, kGlyph[0], kTrack2, kArrowHot, kGlyph[2]},
        {{spNone, spTrackBefore, true}, kArrow, kGlyph[0], kTrack1Hot, kThumb, kGlyph[0], kTrack2, kArrow, kGlyph[0]},
        {{spNone, spTrackAfter, true}, kArrow, kGlyph[0], kTrack1, kThumb, kGlyph[0], kTrack2Hot, kArrow, kGlyph[0]},
        {{spThumb, spNone, true}, kArrow, kGlyph[0], kTrack1, kThumbHot, kGlyph[1], kTrack2, kArrow, kGlyph[0]},
        {{spNone, spThumb, true}, kArrow, kGlyph[0], kTrack1, kThumbHot, kGlyph[2], kTrack2, kArrow, kGlyph[0]},
    };
    for (const auto& c : cases) {
        TBitmap b;
        ASSERT_TRUE(PaintScrollBar(t, l, c.look, white, b));
        ASSERT_EQ(b.Width(), 17);
        ASSERT_EQ(b.Height(), 200);
        const struct {
            int y;
            TColor colour;
        } pixels[] = {{0, c.arrow1},  {16, c.arrow1}, {8, c.glyph1},  {17, c.track1}, {91, c.track1},
                      {92, c.thumb},  {108, c.thumb}, {100, c.thumbGlyph}, {109, c.track2}, {182, c.track2},
                      {183, c.arrow2}, {199, c.arrow2}, {191, c.glyph2}};
        for (const auto& p : pixels) {
            const int x = p.y == 8 || p.y == 100 || p.y == 191 ? 8 : 1;  // glyphs sit in the middle
            EXPECT_EQ(b.PixelColor(x, p.y), p.colour) << "y " << p.y << " hot " << c.look.Hot << " pressed "
                                                      << c.look.Pressed;
        }
    }
}

TEST(PaintScrollBar, TrackHalvesMeetUnderTheThumbOrInTheMiddle)
{
    const TSkinTables t = LoadScrollSkin();
    const struct {
        ScrollInfo info;
        int firstOfSecondHalf;
        bool thumb;
        int thumbStart, thumbEnd;
    } cases[] = {
        {Info(99, 100, 0), 100, false, 0, 0},   // the page covers the range: no thumb, halves meet in the middle
        {Info(99, 0, 99), 174, true, 166, 183},  // no page: a thumb of an arrow's length at the end
        {Info(0, 0, 0), 25, true, 17, 34},       // one position: the thumb at the track's start
    };
    for (const auto& c : cases) {
        const ScrollBarLayout l = LayoutScrollBar(kVertBar, soVertical, kArrowLength, c.info);
        ASSERT_EQ(l.HasThumb, c.thumb);
        // A disabled bar shows no thumb, so the split itself shows.
        TBitmap b;
        ASSERT_TRUE(PaintScrollBar(t, l, {spNone, spNone, false}, {nullptr, 0, 0, 0, false}, b));
        TBitmap enabled;
        ASSERT_TRUE(PaintScrollBar(t, l, {spNone, spTrackAfter, true}, {nullptr, 0, 0, 0, false}, enabled));
        const int split = c.firstOfSecondHalf;
        EXPECT_NE(b.PixelColor(1, split - 1), b.PixelColor(1, split)) << split;
        EXPECT_EQ(b.PixelColor(1, split), b.PixelColor(1, split + 1)) << split;
        if (c.thumb) {
            EXPECT_EQ(enabled.PixelColor(1, c.thumbStart), kThumb);
            EXPECT_EQ(enabled.PixelColor(1, c.thumbEnd - 1), kThumb);
            EXPECT_NE(enabled.PixelColor(1, c.thumbEnd), kThumb);
        } else {
            EXPECT_EQ(enabled.PixelColor(1, split), kTrack2Hot);
            EXPECT_EQ(enabled.PixelColor(1, split - 1), kTrack1);
        }
    }
}

TEST(PaintScrollBar, ShortBarAndHorizontalBar)
{
    const TSkinTables t = LoadScrollSkin();
    const BgCache white{nullptr, 0, 0, 0xFFFFFF, false};
    // 31 px: each arrow takes 15, the middle pixel is track, no thumb.
    const ScrollBarLayout shortBar = LayoutScrollBar({0, 0, 17, 31}, soVertical, kArrowLength, Info(99, 10, 45));
    TBitmap b;
    ASSERT_TRUE(PaintScrollBar(t, shortBar, {}, white, b));
    EXPECT_EQ(b.PixelColor(1, 14), kArrow);
    EXPECT_EQ(b.PixelColor(1, 15), kTrack2);
    EXPECT_EQ(b.PixelColor(1, 16), kArrow);

    // Horizontal, 200 long: the same parts along x.
    const ScrollBarLayout h = LayoutScrollBar({20, 130, 220, 147}, soHorizontal, kArrowLength, Info(99, 10, 45));
    ASSERT_TRUE(PaintScrollBar(t, h, {spSecondArrow, spNone, true}, white, b));
    ASSERT_EQ(b.Width(), 200);
    ASSERT_EQ(b.Height(), 17);
    EXPECT_EQ(b.PixelColor(1, 1), kArrow);
    EXPECT_EQ(b.PixelColor(20, 1), kTrack1);
    EXPECT_EQ(b.PixelColor(95, 1), kThumb);
    EXPECT_EQ(b.PixelColor(150, 1), kTrack2);
    EXPECT_EQ(b.PixelColor(198, 1), kArrowHot);
    EXPECT_EQ(b.PixelColor(191, 8), kGlyph[1]);
}

TEST(PaintScrollBar, DraggedThumbIsDrawnWhereItIsHeldToTheTrack)
{
    const TSkinTables t = LoadScrollSkin();
    const ScrollBarLayout l = LayoutScrollBar(kVertBar, soVertical, kArrowLength, Info(99, 10, 45));
    const struct {
        int asked, start;
    } cases[] = {{40 + 50, 40 + 50}, {0, 40 + 17}, {1000, 40 + 183 - 17}};
    for (const auto& c : cases) {
        const ScrollBarLayout moved = WithThumbAt(l, c.asked);
        EXPECT_EQ(moved.ThumbStart, c.start);
        TBitmap b;
        ASSERT_TRUE(PaintScrollBar(t, moved, {spNone, spThumb, true}, {nullptr, 0, 0, 0, false}, b));
        EXPECT_EQ(b.PixelColor(1, c.start - 40), kThumbHot);
        EXPECT_EQ(b.PixelColor(1, c.start - 40 + 16), kThumbHot);
    }
}

TEST(PaintScrollBar, DisabledBarKeeps40PercentOverAPictureAnd153Of256OverAColour)
{
    const TSkinTables t = LoadScrollSkin({true, false, true});
    const ScrollBarLayout l = LayoutScrollBar({0, 0, 17, 200}, soVertical, kArrowLength, Info(99, 10, 45));
    TBitmap picture(40, 240, TPixelFormat::pf24bit);
    FillSolidRect(picture, {0, 0, 40, 240}, 0xFFFFFF);
    TBitmap b;
    ASSERT_TRUE(PaintScrollBar(t, l, {spNone, spNone, false}, BgCacheFromBitmap(picture, 10, 20), b));
    EXPECT_EQ(b.PixelColor(1, 1), 0x999999u);   // 153: 60 % of the white picture
    EXPECT_EQ(b.PixelColor(8, 100), 0x999999u);
    ASSERT_TRUE(PaintScrollBar(t, l, {spNone, spNone, false}, {nullptr, 0, 0, 0xFFFFFF, false}, b));
    EXPECT_EQ(b.PixelColor(1, 1), 0x666666u);   // 102: 255 + floor(153 * -255 / 256)
    EXPECT_EQ(b.PixelColor(16, 199), 0x666666u);
    // Enabled, the bar stays black.
    ASSERT_TRUE(PaintScrollBar(t, l, {}, {nullptr, 0, 0, 0xFFFFFF, false}, b));
    EXPECT_EQ(b.PixelColor(1, 1), 0u);
}

TEST(PaintScrollBar, NothingWithoutTrackSectionsOrForABarOfOnePixel)
{
    const TSkinTables none = LoadScrollSkin({false, false, false});
    EXPECT_FALSE(SkinPaintsScrollBar(none, soVertical));
    TBitmap b;
    EXPECT_FALSE(PaintScrollBar(none, LayoutScrollBar(kVertBar, soVertical, 17, Info(99, 10, 45)), {}, {}, b));
    EXPECT_TRUE(b.Empty());
    const TSkinTables t = LoadScrollSkin();
    EXPECT_FALSE(PaintScrollBar(t, LayoutScrollBar({0, 0, 17, 1}, soVertical, 17, Info(99, 10, 45)), {}, {}, b));
    EXPECT_FALSE(PaintScrollBar(t, LayoutScrollBar({0, 0, 0, 200}, soVertical, 17, Info(99, 10, 45)), {}, {}, b));
    EXPECT_TRUE(PaintScrollBar(t, LayoutScrollBar({0, 0, 17, 2}, soVertical, 17, Info(99, 10, 45)), {}, {}, b));
}

TEST(ScrollArrowFramesOf, ATallerTopArrowImageLengthensTheVerticalArrows)
{
    const TSkinTables t = LoadScrollSkin({true, true, false});
    const ScrollArrowFrames f = ScrollArrowFramesOf(t);
    EXPECT_EQ(f.Top.cy, 20);
    EXPECT_EQ(f.Left.cx, 0);  // SCROLLBTNLEFT has no border image
    EXPECT_EQ(ScrollArrowLength(soVertical, 17, f.Left, f.Top), 20);
    EXPECT_EQ(ScrollArrowLength(soHorizontal, 17, f.Left, f.Top), 17);
    // The border image's edges are drawn over the arrow's colour.
    const ScrollBarLayout l = LayoutScrollBar({0, 0, 17, 200}, soVertical, 20, Info(99, 10, 45));
    TBitmap b;
    ASSERT_TRUE(PaintScrollBar(t, l, {}, {nullptr, 0, 0, 0xFFFFFF, false}, b));
    EXPECT_EQ(b.PixelColor(0, 0), kFrame);
    EXPECT_EQ(b.PixelColor(4, 4), kArrow);
    EXPECT_EQ(b.PixelColor(8, 10), kGlyph[0]);
}

TEST(PaintScrollCorner, BackgroundAndTheGripInTheBottomRightCorner)
{
    const TSkinTables t = LoadScrollSkin();
    TBitmap b(17, 17, TPixelFormat::pf24bit);
    PaintScrollCorner(t, {nullptr, 0, 0, 0xFFFFFF, false}, true, b);
    EXPECT_EQ(b.PixelColor(0, 0), 0xFFFFFFu);
    EXPECT_EQ(b.PixelColor(12, 12), 0xFFFFFFu);
    EXPECT_EQ(b.PixelColor(13, 13), kGrip);
    EXPECT_EQ(b.PixelColor(16, 16), kGrip);
    PaintScrollCorner(t, {nullptr, 0, 0, 0xFFFFFF, false}, false, b);
    EXPECT_EQ(b.PixelColor(16, 16), 0xFFFFFFu);
}

}  // namespace
}  // namespace taramel
