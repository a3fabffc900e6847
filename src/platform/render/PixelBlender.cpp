#include "platform/render/PixelBlender.h"

#include <SDL.h>

#include <algorithm>

#include <cstring>

#include "platform/render/SurfaceLock.h"

// The blending loop is made for the widest vectors the processor has.
#if defined(__x86_64__)
#define VESTREL_WIDEST_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define VESTREL_WIDEST_VECTORS
#endif

namespace fl {
namespace {

// x / 255 rounded, exact for every product of two bytes.
constexpr unsigned div255(unsigned x) {
  const unsigned t = x + 128;
  return (t + (t >> 8)) >> 8;
}

// Four pixels as bytes, and as 16-bit channels.
using FourPixels = std::uint8_t __attribute__((vector_size(16)));
using FourWide = std::uint16_t __attribute__((vector_size(32)));

// In place: a vector returned by value would change the calling convention between the clones.
inline __attribute__((always_inline)) void divide255(FourWide& x) {
  x += 128;
  x = (x + (x >> 8)) >> 8;
}

inline __attribute__((always_inline)) void blendFour(const std::uint32_t* source,
                                                     std::uint32_t* target, const FourWide& scale,
                                                     bool scaled) {
  const FourPixels alphaBytes = {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};
  FourPixels shownBytes, keptBytes;
  std::memcpy(&shownBytes, source, sizeof shownBytes);
  std::memcpy(&keptBytes, target, sizeof keptBytes);
  // Each pixel's alpha into each of its four channels.
  FourWide a =
      __builtin_convertvector(__builtin_shufflevector(shownBytes, shownBytes, 3, 3, 3, 3, 7, 7, 7,
                                                      7, 11, 11, 11, 11, 15, 15, 15, 15),
                              FourWide);
  if (scaled) {
    a *= scale;
    divide255(a);
  }
  // Each channel becomes (source * a + target * (255 - a)) / 255. With the source's alpha byte
  // taken as 255 the alpha comes out as SDL's: a plus the target's alpha scaled by what shows
  // through. At most 255 * 255: the sum fits in 16 bits.
  FourWide sum = __builtin_convertvector(shownBytes | alphaBytes, FourWide) * a +
                 __builtin_convertvector(keptBytes, FourWide) * (255 - a);
  divide255(sum);
  const FourPixels out = __builtin_convertvector(sum, FourPixels);
  std::memcpy(target, &out, sizeof out);
}

// Eight pixels at a time; returns how many were done.
VESTREL_WIDEST_VECTORS int blendEights(const std::uint32_t* source, std::uint32_t* target,
                                       int count, unsigned alpha) {
  constexpr std::uint64_t ALPHAS = 0xFF000000FF000000u;
  const FourWide scale = FourWide{} + std::uint16_t(alpha);
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    std::uint64_t words[4];
    std::memcpy(words, source + i, sizeof words);
    if (((words[0] | words[1] | words[2] | words[3]) & ALPHAS) == 0) continue;
    if (alpha == 255 && (words[0] & words[1] & words[2] & words[3] & ALPHAS) == ALPHAS) {
      std::memcpy(target + i, source + i, sizeof words);
      continue;
    }
    blendFour(source + i, target + i, scale, alpha != 255);
    blendFour(source + i + 4, target + i + 4, scale, alpha != 255);
  }
  return i;
}

// `count` pixels of `target` under one pixel, `source`, with its alpha and the extra alpha
// making `shown` (1 to 254): the arithmetic of blendFour with the source's part worked out once.
VESTREL_WIDEST_VECTORS int blendSameFours(std::uint32_t source, std::uint32_t* target, int count,
                                          unsigned shown) {
  const std::uint32_t opaque = source | 0xFF000000u;
  const std::uint32_t sources[4] = {opaque, opaque, opaque, opaque};
  FourPixels sourceBytes;
  std::memcpy(&sourceBytes, sources, sizeof sourceBytes);
  const FourWide shownPart = __builtin_convertvector(sourceBytes, FourWide) * std::uint16_t(shown);
  const FourWide kept = FourWide{} + std::uint16_t(255 - shown);
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    FourPixels keptBytes;
    std::memcpy(&keptBytes, target + i, sizeof keptBytes);
    FourWide sum = shownPart + __builtin_convertvector(keptBytes, FourWide) * kept;
    divide255(sum);
    const FourPixels out = __builtin_convertvector(sum, FourPixels);
    std::memcpy(target + i, &out, sizeof out);
  }
  return i;
}

// The last few pixels that a wide step would run past: blended as a wide step over copies of
// them, then copied back.
template <int WIDTH, typename Blend>
void blendTail(const std::uint32_t* source, std::uint32_t* target, int count, Blend blend) {
  if (count <= 0) return;
  std::uint32_t shown[WIDTH] = {}, under[WIDTH] = {};
  if (source != nullptr) std::memcpy(shown, source, std::size_t(count) * 4);
  std::memcpy(under, target, std::size_t(count) * 4);
  blend(shown, under);
  std::memcpy(target, under, std::size_t(count) * 4);
}

}  // namespace

bool PixelBlender::canDrawInto(const SDL_Surface& target) {
  const Uint32 format = target.format->format;
  return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
}

void PixelBlender::blendRow(const std::uint32_t* source, std::uint32_t* target, int count,
                            unsigned alpha) {
  const int done = blendEights(source, target, count, alpha);
  blendTail<8>(source + done, target + done, count - done,
               [alpha](const std::uint32_t* shown, std::uint32_t* under) {
                 blendEights(shown, under, 8, alpha);
               });
}

void PixelBlender::blendRepeated(std::uint32_t source, std::uint32_t* target, int count,
                                 unsigned alpha) {
  const unsigned shown = div255((source >> 24) * alpha);
  if (shown == 0) return;
  if (shown == 255) {
    std::fill_n(target, count, source);
    return;
  }
  const int done = blendSameFours(source, target, count, shown);
  blendTail<4>(nullptr, target + done, count - done,
               [source, shown](const std::uint32_t*, std::uint32_t* under) {
                 blendSameFours(source, under, 4, shown);
               });
}

void PixelBlender::draw(const PixelRows& source, SDL_Surface& target, int x, int y,
                        const SDL_Rect& clip, unsigned alpha) {
  const int left = std::max({x, clip.x, 0});
  const int top = std::max({y, clip.y, 0});
  const int right = std::min({x + source.width(), clip.x + clip.w, target.w});
  const int bottom = std::min({y + source.height(), clip.y + clip.h, target.h});
  if (left >= right || top >= bottom || alpha == 0) return;
  const SurfaceLock pixels(target);
  if (!pixels.writable()) return;
  for (int row = top; row < bottom; ++row) {
    std::uint32_t* targetRow = pixels.row(row);
    PixelRows::Row stored = source.row(row - y);
    for (PixelRows::Stretch stretch; stored.next(stretch);) {
      if (x + stretch.start >= right) break;
      const int from = std::max(left, x + stretch.start);
      const int to = std::min(right, x + stretch.start + stretch.count);
      if (from >= to) continue;
      if (stretch.repeated) {
        blendRepeated(*stretch.argb, targetRow + from, to - from, alpha);
      } else {
        blendRow(stretch.argb + (from - x - stretch.start), targetRow + from, to - from, alpha);
      }
    }
  }
}

}  // namespace fl
