#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace testing_support {

// Opaque colours as ARGB pixels.
inline constexpr std::uint32_t kRed = 0xFFFF0000;
inline constexpr std::uint32_t kGreen = 0xFF00FF00;
inline constexpr std::uint32_t kBlue = 0xFF0000FF;

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A 32-bit ARGB surface holding `pixels`, row by row.
inline Surface argbSurface(int width, int height, const std::vector<std::uint32_t>& pixels) {
  Surface s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<char*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < width; ++x) row[x] = pixels[std::size_t(y * width + x)];
  }
  return s;
}

inline std::uint32_t pixelAt(const SDL_Surface& s, int x, int y) {
  return reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(s.pixels) +
                                                y * s.pitch)[x];
}

// Pixels of every colour and alpha, with whole stretches of clear and of opaque ones, as
// pictures have.
inline std::vector<std::uint32_t> randomPixels(std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<std::uint32_t> pixels(count);
  for (auto& p : pixels) {
    p = random();
    if (random() % 3 == 0) p &= 0x00FFFFFF;
    if (random() % 3 == 0) p |= 0xFF000000;
  }
  return pixels;
}

}  // namespace testing_support
