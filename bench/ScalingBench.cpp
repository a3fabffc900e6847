#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdint>
#include <vector>

#include "platform/pixels/PackedPixels.h"
#include "platform/pixels/PictureScaler.h"
#include "platform/pixels/SpareBlocks.h"

namespace {

// Scenery as a theme's background is: opaque, every pixel its own.
fl::PackedPixels scenery(int width, int height) {
  std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height));
  std::uint32_t noise = 12345;
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    noise = noise * 1103515245u + 12345u;
    pixels[i] = 0xFF000000u | (noise >> 8 & 0x0F0F0F) | std::uint32_t(i % 1024) << 6;
  }
  return fl::PackedPixels::copied(pixels.data(), width, height);
}

// A background made at 1024x600 scaled to fill 1920x1080, as a new theme's first frame makes it:
// in the memory of the copy the old theme let go (the argument 1), or in fresh memory.
void BM_SceneryScaledToFullHd(benchmark::State& state) {
  // As the game's entry sets it: large pictures come from the system and go back to it.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  const bool spare = state.range(0) != 0;
  const fl::PackedPixels source = scenery(1024, 600);
  for (auto _ : state) {
    fl::PictureScaler scaler(source, 1920, 1080, true);
    scaler.make(source, 1080);
    benchmark::DoNotOptimize(scaler.take());
    if (!spare) fl::SpareBlocks::release();
  }
}
BENCHMARK(BM_SceneryScaledToFullHd)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
