/*
 * Blends and shades 24-bit bitmaps byte by byte and writes the results into 32-bit targets,
 * leaving the target's alpha bytes untouched. Every public routine first checks pixel formats and
 * sizes and silently does nothing when they fail. ShadeRoundRect copies a rectangle out, builds a
 * grey mask of nested rounded rings with FillRoundRectGrey, shades the copy through
 * ShadeWithMaskBitmap and copies it back.
 */
#include "render/MaskOps.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#include "render/BitmapCopy.h"
#include "render/PixelMath.h"
#include "render/SysColors.h"

namespace taramel {
namespace {

// Bitmaps smaller than 2x2 are refused along with every format other than 24-bit.
bool Is24(const TBitmap& b)
{
    return b.PixelFormat() == TPixelFormat::pf24bit && b.Width() >= 2 && b.Height() >= 2;
}

bool SameSize(const TBitmap& a, const TBitmap& b)
{
    return a.Width() == b.Width() && a.Height() == b.Height();
}

template <class Weight>
void Mix(TBitmap& target, const TBitmap& first, const TBitmap& second, Weight weight)
{
    // The target may be larger than the sources; only the sources' area is written.
    if (target.PixelFormat() != TPixelFormat::pf32bit || !Is24(first) || !Is24(second) ||
        !SameSize(first, second) || target.Width() < first.Width() || target.Height() < first.Height())
        return;
    for (int y = 0; y < first.Height(); ++y) {
        const std::uint8_t* a = first.ScanLine(y);
        const std::uint8_t* b = second.ScanLine(y);
        std::uint8_t* t = target.ScanLine(y);
        // Sources step 3 bytes per pixel and the target 4, so byte 3 of each target pixel (alpha)
        // is never written.
        for (int x = 0; x < first.Width(); ++x, a += 3, b += 3, t += 4)
            for (int ch = 0; ch < 3; ++ch)
                t[ch] = MixByte(a[ch], b[ch], weight(x, y, ch));
    }
}

// The bytes of a 32-bit word read from memory, first byte lowest.
std::uint32_t LittleEndianWord(std::uint32_t word)
{
    if constexpr (std::endian::native == std::endian::little)
        return word;
    else
        return __builtin_bswap32(word);
}

// Mix with one weight for every pixel: the same rule written as
// w * first + (256 - w) * second, which equals it and never exceeds 16 bits,
// over whole rows of bytes (vector code), then spread into the target's
// 32-bit pixels with their alpha bytes left alone.
void MixWithWeight(TBitmap& target, const TBitmap& first, const TBitmap& second, int w)
{
    if (target.PixelFormat() != TPixelFormat::pf32bit || !Is24(first) || !Is24(second) ||
        !SameSize(first, second) || target.Width() < first.Width() || target.Height() < first.Height())
        return;
    const int width = first.Width();
    const std::size_t bytes = static_cast<std::size_t>(width) * 3;
    // One byte more than the row: each pixel is read as a 32-bit word.
    std::vector<std::uint8_t> row(bytes + 1);
    const auto wa = static_cast<std::uint16_t>(w);
    const auto wb = static_cast<std::uint16_t>(256 - w);
    for (int y = 0; y < first.Height(); ++y) {
        const std::uint8_t* a = first.ScanLine(y);
        const std::uint8_t* b = second.ScanLine(y);
        std::uint8_t* mixed = row.data();
        for (std::size_t i = 0; i < bytes; ++i)
            mixed[i] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(a[i] * wa + b[i] * wb) >> 8);
        std::uint8_t* t = target.ScanLine(y);
        for (int x = 0; x < width; ++x, t += 4, mixed += 3) {
            std::uint32_t colour, kept;
            std::memcpy(&colour, mixed, 4);
            std::memcpy(&kept, t, 4);
            // The low three bytes come from the mixed row and the top byte from the target.
            // Converting to and from little-endian makes this hold on any byte order.
            const std::uint32_t pixel = (LittleEndianWord(colour) & 0x00FFFFFFu) | (LittleEndianWord(kept) & 0xFF000000u);
            const std::uint32_t stored = LittleEndianWord(pixel);
            std::memcpy(t, &stored, 4);
        }
    }
}

}  // namespace

void ShadeWithMaskBitmap(TBitmap& bitmap, const TBitmap& mask, TColor c)
{
    if (!Is24(bitmap) || !Is24(mask) || !SameSize(bitmap, mask))
        return;
    // Channels are listed blue, green, red to match the byte order in a 24-bit scan line, so i % 3
    // picks the matching colour component.
    const int cc[3] = {BlueOf(c), GreenOf(c), RedOf(c)};
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::uint8_t* p = bitmap.ScanLine(y);
        const std::uint8_t* m = mask.ScanLine(y);
        for (int i = 0; i < bitmap.Width() * 3; ++i)
            p[i] = ShadeByte(p[i], cc[i % 3], m[i]);
    }
}

void MixToBitmap32(TBitmap& target, const TBitmap& first, const TBitmap& second, int w)
{
    MixWithWeight(target, first, second, ClampByte(w));
}

void MixToBitmap32(TBitmap& target, const TBitmap& first, const TBitmap& second, const TBitmap& mask)
{
    // The mask only has to cover the first bitmap's area; Mix checks the other sizes.
    if (!Is24(mask) || mask.Width() < first.Width() || mask.Height() < first.Height())
        return;
    // Each channel's weight is that channel's byte of the mask at the same pixel.
    Mix(target, first, second, [&mask](int x, int y, int ch) { return int{mask.ScanLine(y)[3 * x + ch]}; });
}

void FillRoundRectGrey(TBitmap& bitmap, const TRect& rect, int corner, std::uint8_t grey)
{
    const TPixelFormat f = bitmap.PixelFormat();
    // 32-bit bitmaps are left untouched; every other format is filled bpp bytes per pixel.
    if (f == TPixelFormat::pf32bit)
        return;
    const int bpp = BytesPerPixel(f);
    // Quarter ellipses with radii a, b centred a and b inside the corners; a
    // pixel belongs to the shape when its centre lies inside the ellipse.
    const double a = corner / 2.0;
    const double b = corner / 2.0;
    const bool round = corner >= 2;
    // The loops are clipped to the bitmap, so a rectangle reaching outside it is allowed.
    for (int y = std::max(rect.Top, 0); y < std::min(rect.Bottom, bitmap.Height()); ++y) {
        std::uint8_t* row = bitmap.ScanLine(y);
        for (int x = std::max(rect.Left, 0); x < std::min(rect.Right, bitmap.Width()); ++x) {
            if (round) {
                const double px = x + 0.5, py = y + 0.5;
                const double cx = std::clamp(px, rect.Left + a, rect.Right - a);
                const double cy = std::clamp(py, rect.Top + b, rect.Bottom - b);
                const double ex = (px - cx) / a, ey = (py - cy) / b;
                // Example: corner 8 in a rectangle starting at 0 gives a = 4. Pixel (0,0) has
                // centre 0.5, so ex = ey = -0.875 and the sum is 1.53, so it is skipped. Pixel
                // (1,1) gives 0.78 and is filled.
                if (ex * ex + ey * ey > 1.0)
                    continue;
            }
            std::memset(row + bpp * x, grey, static_cast<std::size_t>(bpp));
        }
    }
}

void ShadeRoundRect(TBitmap& bitmap, const TRect& rect, int p, int r, int n, TColor c)
{
    const TPixelFormat f = bitmap.PixelFormat();
    const int W = rect.Width();
    const int H = rect.Height();
    if ((f != TPixelFormat::pf24bit && f != TPixelFormat::pf32bit) || W < 2 || H < 2)
        return;
    TBitmap copy(W, H, TPixelFormat::pf24bit);
    CopyBitmapRect(copy, 0, 0, bitmap, rect);
    TBitmap mask(W, H, TPixelFormat::pf24bit);
    // The depth is limited to half the smaller side and to 0..255, so each of the depth+1 rings
    // still has room.
    const int depth = std::clamp(std::min({W / 2, H / 2, n}), 0, 255);
    const int corner = std::max(std::min({W / 2, H / 2, r}), 0);
    const int D = ClampByte(p * 255 / 100);
    for (int t = 0; t <= depth; ++t) {
        // Example: p = 50 gives D = 127. With depth 3, rings 1 to 3 get 223, 191 and 159, and the
        // outer ring stays at 255.
        const int level = t == 0 ? 255 : D + RoundEven((255.0 - D) / (depth + 1) * (depth - t + 1));
        FillRoundRectGrey(mask, TRect{t, t, W - t, H - t}, corner, static_cast<std::uint8_t>(ClampByte(level)));
    }
    // After the loop this fills the innermost rectangle with D, overwriting the last ring's level.
    FillRoundRectGrey(mask, TRect{depth, depth, W - depth, H - depth}, corner, static_cast<std::uint8_t>(D));
    ShadeWithMaskBitmap(copy, mask, ResolveColor(c));
    // Only the rectangle is written back. For a 32-bit bitmap this passes through a 24-bit copy.
    CopyBitmapRect(bitmap, rect.Left, rect.Top, copy, TRect{0, 0, W, H});
}

}  // namespace taramel
