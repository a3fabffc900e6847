// The same work every frame, to tell the machine's own unevenness from the game's: at 30 frames a
// second for the given seconds, one pass blends a picture of the window's size into another (as a
// frame redrawing the whole window does), and each pass's time is kept as the game keeps its
// frames' (VESTREL_FRAME_TIMES' lines). Where a pass that never changes takes several times its
// median, a frame of the game at that moment may as well.
//
//   steady_pass WIDTH HEIGHT SECONDS FILE
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/window/FrameTimes.h"

namespace {

void blend(const std::vector<std::uint32_t>& picture, std::vector<std::uint32_t>& window) {
  for (std::size_t i = 0; i < window.size(); ++i) {
    const std::uint32_t over = picture[i], under = window[i], alpha = over >> 24;
    const std::uint32_t rb =
        ((over & 0xff00ff) * alpha + (under & 0xff00ff) * (255 - alpha)) >> 8 & 0xff00ff;
    const std::uint32_t g =
        ((over & 0xff00) * alpha + (under & 0xff00) * (255 - alpha)) >> 8 & 0xff00;
    window[i] = 0xff000000 | rb | g;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: steady_pass WIDTH HEIGHT SECONDS FILE\n");
    return 2;
  }
  const long width = std::atol(argv[1]), height = std::atol(argv[2]), seconds = std::atol(argv[3]);
  if (width <= 0 || height <= 0 || seconds <= 0) {
    std::fprintf(stderr, "steady_pass: the size and the seconds must be positive\n");
    return 2;
  }
  std::vector<std::uint32_t> picture(std::size_t(width * height)), window(picture.size());
  for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = std::uint32_t(i * 2654435761u);
  fl::FrameTimes times(argv[4]);
  const auto frame = std::chrono::microseconds(1000000 / 30);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  for (auto next = std::chrono::steady_clock::now(); next < end; next += frame) {
    times.frameStarted();
    blend(picture, window);
    times.frameEnded();
    std::this_thread::sleep_until(next + frame);
  }
  if (times.write()) return 0;
  std::fprintf(stderr, "steady_pass: could not write %s\n", argv[4]);
  return 1;
}
