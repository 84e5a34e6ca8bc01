// One frame of a skin-change fade of a 1024 x 768 form (the old and the new
// 24-bit pictures mixed into the 32-bit work picture) beside a memcpy of the
// two pictures' bytes, the least a mix of them must read.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/BenchPixels.h"
#include "render/MaskOps.h"

namespace {

using namespace taramel;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

using bench::FillRandom;

void BM_FadeFrameMix(benchmark::State& state)
{
    TBitmap before(kWidth, kHeight, TPixelFormat::pf24bit), after(kWidth, kHeight, TPixelFormat::pf24bit);
    TBitmap work(kWidth, kHeight, TPixelFormat::pf32bit);
    FillRandom(before, 1);
    FillRandom(after, 2);
    int weight = 255;
    for (auto _ : state) {
        MixToBitmap32(work, before, after, weight);
        weight = weight > 21 ? weight - 21 : 255;
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 3 * 2);
}
BENCHMARK(BM_FadeFrameMix)->Unit(benchmark::kMicrosecond);

// The reference: both pictures copied once.
void BM_MemcpyTwoPictures(benchmark::State& state)
{
    const std::size_t bytes = static_cast<std::size_t>(kWidth) * kHeight * 3;
    std::vector<std::uint8_t> before(bytes, 1), after(bytes, 2), target(2 * bytes);
    for (auto _ : state) {
        std::memcpy(target.data(), before.data(), bytes);
        std::memcpy(target.data() + bytes, after.data(), bytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(2 * bytes));
}
BENCHMARK(BM_MemcpyTwoPictures)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
