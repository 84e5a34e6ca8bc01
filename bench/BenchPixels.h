// Pictures of noise for the pixel benchmarks: every byte drawn from a seeded
// generator, so that no fast path for plain colours is taken.
#pragma once

#include <cstdint>
#include <random>

#include "render/Bitmap.h"

namespace taramel::bench {

inline void FillRandom(TBitmap& b, unsigned seed)
{
    std::mt19937 gen(seed);
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width() * BytesPerPixel(b.PixelFormat()); ++x)
            b.ScanLine(y)[x] = static_cast<std::uint8_t>(gen());
}

}  // namespace taramel::bench
