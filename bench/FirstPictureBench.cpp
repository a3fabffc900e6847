#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/BackCppJpeg.h"
#include "platform/first/JpegRows.h"
#include "platform/first/StretchedBands.h"

namespace {

// Takes the bands and keeps nothing, as the X server's end of the first window's painting.
class DroppedBands : public fl::PictureBands {
 public:
  void begin(int, int) override {}
  void band(int, int bandRows, const std::uint32_t* pixels) override {
    benchmark::DoNotOptimize(pixels);
    rows += bandRows;
  }
  int rows = 0;
};

// The loading picture decoded as the first window paints it: at its own size, and stretched to a
// full screen of width x height (the second figure less the first is the stretch's part).
void BM_FirstPicture(benchmark::State& state) {
  const int width = int(state.range(0)), height = int(state.range(1));
  for (auto _ : state) {
    DroppedBands painted;
    fl::StretchedBands stretched(painted, width, height);
    fl::JpegRows::read(tavrin::core::kBackCppJpeg, tavrin::core::kBackCppJpegSize, {}, stretched);
    benchmark::DoNotOptimize(painted.rows);
  }
}
BENCHMARK(BM_FirstPicture)->Args({1024, 600})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

}  // namespace
