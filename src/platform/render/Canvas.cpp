/*
 * Composes pictures in premultiplied float pixels held in zeroed pages, so a fresh canvas is fully
 * clear. fill and draw lay colour over the pixels with over, clipped to the canvas. toBitmapData
 * converts each pixel back to straight ARGB a row at a time and packs the rows.
 */
#include "platform/render/Canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/pixels/PackedPixels.h"

namespace fl {
namespace {

float channel(std::uint32_t argb, int shift) { return float((argb >> shift) & 0xFF) / 255.0f; }

// Rounded half away from zero, as std::lround, without its call: taking the whole part off a
// float below 256 is exact.
std::uint32_t byte(float v) {
  // For example 0.5 scales to 127.5: whole 127, the half rounds up to 128.
  const float scaled = std::clamp(v, 0.0f, 1.0f) * 255.0f;
  const auto whole = std::uint32_t(scaled);
  return scaled - float(whole) >= 0.5f ? whole + 1 : whole;
}

}  // namespace

// Negative sizes become zero, giving an empty canvas with no memory touched.
Canvas::Canvas(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      memory_(std::size_t(width_) * height_ * sizeof(Pixel)) {}

void Canvas::fill(int x, int y, int w, int h, std::uint32_t rgb) {
  // Alpha 1 makes over replace the pixel under it outright.
  const Pixel paint{channel(rgb, 16), channel(rgb, 8), channel(rgb, 0), 1};
  for (int py = std::max(y, 0); py < std::min(y + h, height_); ++py) {
    for (int px = std::max(x, 0); px < std::min(x + w, width_); ++px) at(px, py) = paint;
  }
}

void Canvas::draw(const SDL_Surface& surface, int x, int y, Columns within) {
  if (surface.format->format != SDL_PIXELFORMAT_ARGB8888) return;
  // The columns are clamped to the canvas, so `within` may run past either edge.
  const int from = std::max(within.from, 0), to = std::min(within.to, width_);
  for (int sy = 0; sy < surface.h; ++sy) {
    const int py = y + sy;
    if (py < 0 || py >= height_) continue;
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const char*>(surface.pixels) + sy * surface.pitch);
    for (int sx = 0; sx < surface.w; ++sx) {
      const int px = x + sx;
      const std::uint32_t argb = row[sx];
      // Fully clear pixels are skipped: laid over, they would change nothing.
      if (px < from || px >= to || (argb >> 24) == 0) continue;
      Pixel& under = at(px, py);
      under = over(premultiplied(argb), under);
    }
  }
}

Canvas::Pixel Canvas::premultiplied(std::uint32_t argb) {
  const float a = channel(argb, 24);
  return {channel(argb, 16) * a, channel(argb, 8) * a, channel(argb, 0) * a, a};
}

std::uint32_t Canvas::straight(const Pixel& p) {
  // Zero alpha is returned as 0 before the divisions below could divide by it.
  if (p.a <= 0) return 0;
  // Undoes premultiplication: a 0.5 with r 0.25 gives red 0.5, byte 128.
  return byte(p.a) << 24 | byte(p.r / p.a) << 16 | byte(p.g / p.a) << 8 | byte(p.b / p.a);
}

std::shared_ptr<BitmapData> Canvas::toBitmapData() const {
  PackedPixels packed(width_, height_);
  std::vector<std::uint32_t> row(static_cast<std::size_t>(width_));
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      row[std::size_t(x)] = straight(at(x, y));
    }
    packed.addRow(row.data());
  }
  packed.finish();
  return BitmapData::fromPacked(std::move(packed));
}

}  // namespace fl
