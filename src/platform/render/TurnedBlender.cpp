#include "platform/render/TurnedBlender.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include "platform/render/PixelBlender.h"
#include "platform/render/SurfaceLock.h"

namespace fl {
namespace {

// Narrows [from, to) to the columns whose centres may map inside [0, limit) on one axis, where a
// column x maps to start + (x + 0.5) * step. One column of slack each side: the exact test is
// made for each pixel.
void narrowColumns(double start, double step, double limit, int& from, int& to) {
  if (step == 0) {
    if (start < 0 || start >= limit) to = from;
    return;
  }
  double first = -start / step - 0.5, last = (limit - start) / step - 0.5;
  if (step < 0) std::swap(first, last);
  const double lowest = double(from), highest = double(to);
  from = int(std::clamp(std::floor(first) - 1, lowest, highest));
  to = int(std::clamp(std::ceil(last) + 1, lowest, highest));
}

}  // namespace

void TurnedBlender::draw(const std::uint32_t* argb, int width, int height, const Matrix& world,
                         SDL_Surface& target, const SDL_Rect& clip, unsigned alpha) {
  const Matrix back = world.inverted();
  const double terms[] = {world.a, world.b, world.c, world.d, world.tx, world.ty,
                          back.a,  back.b,  back.c,  back.d,  back.tx,  back.ty};
  // A picture squashed flat, or sent beyond any number, covers no pixel.
  const bool flat = world.a * world.d == world.b * world.c;
  if (alpha == 0 || flat ||
      !std::all_of(std::begin(terms), std::end(terms), [](double t) { return std::isfinite(t); }))
    return;
  const Rectangle covered =
      world.transformBounds({0, 0, double(width), double(height)})
          .intersection({double(clip.x), double(clip.y), double(clip.w), double(clip.h)})
          .intersection({0, 0, double(target.w), double(target.h)});
  if (covered.isEmpty()) return;
  const int left = int(std::floor(covered.x)), top = int(std::floor(covered.y));
  const int right = int(std::ceil(covered.right())), bottom = int(std::ceil(covered.bottom()));
  const SurfaceLock pixels(target);
  if (!pixels.writable()) return;
  // Sampled pixels wait here to be blended a stretch at a time.
  std::array<std::uint32_t, 256> shown;
  for (int y = top; y < bottom; ++y) {
    std::uint32_t* targetRow = pixels.row(y);
    // Every pixel's place in the picture from its own coordinates, never stepped from the clip's
    // edge: the same pixel samples the same place whatever the clip.
    const double rowU = back.c * (y + 0.5) + back.tx, rowV = back.d * (y + 0.5) + back.ty;
    int from = left, to = right;
    narrowColumns(rowU, back.a, width, from, to);
    narrowColumns(rowV, back.b, height, from, to);
    int count = 0, start = from;
    const auto blendShown = [&] {
      if (count > 0) PixelBlender::blendRow(shown.data(), targetRow + start, count, alpha);
      count = 0;
    };
    for (int x = from; x < to; ++x) {
      const double u = rowU + back.a * (x + 0.5), v = rowV + back.b * (x + 0.5);
      // Written so that a place beyond numbers (NaN) counts as outside.
      if (!(u >= 0 && v >= 0 && u < width && v < height)) {
        blendShown();
        continue;
      }
      if (count == 0) start = x;
      shown[std::size_t(count++)] = argb[std::size_t(v) * std::size_t(width) + std::size_t(u)];
      if (count == int(shown.size())) blendShown();
    }
    blendShown();
  }
}

}  // namespace fl
