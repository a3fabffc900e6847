/*
 * Composes a text's lines of glyph surfaces into a packed picture one row at a time, laying each
 * row afresh from every line that crosses it, so only one row of float pixels is held. With a
 * glow, every row is laid twice: first to gather its alpha into a float plane that the glow blurs,
 * then again to lay the glow under it before converting to straight ARGB and packing.
 */
#include "platform/render/GlyphLines.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/display/BitmapData.h"
#include "platform/pixels/PackedPixels.h"
#include "platform/render/ZeroedPages.h"

namespace fl {

GlyphLines::GlyphLines(int width, int height, std::vector<Line> lines, Canvas::Columns within)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      lines_(std::move(lines)),
      from_(std::max(within.from, 0)),
      to_(std::min(within.to, width_)) {}

void GlyphLines::layRow(int y, std::vector<Canvas::Pixel>& row) const {
  // The row is reused between calls and is cleared before each lay.
  std::fill(row.begin(), row.end(), Canvas::Pixel{});
  for (const Line& line : lines_) {
    const SDL_Surface& glyphs = *line.glyphs;
    const int sy = y - line.y;
    // Only ARGB8888 glyph surfaces are laid, and only lines that cover row y.
    if (glyphs.format->format != SDL_PIXELFORMAT_ARGB8888 || sy < 0 || sy >= glyphs.h) continue;
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(
        static_cast<const char*>(glyphs.pixels) + sy * glyphs.pitch);
    // Limits the columns to both the line's glyphs and `within`.
    const int left = std::max(from_, line.x), right = std::min(to_, line.x + glyphs.w);
    for (int x = left; x < right; ++x) {
      const std::uint32_t argb = pixels[x - line.x];
      if ((argb >> 24) != 0)
        row[std::size_t(x)] = Canvas::over(Canvas::premultiplied(argb), row[std::size_t(x)]);
    }
  }
}

std::shared_ptr<BitmapData> GlyphLines::compose(const std::optional<GlowPainter>& glow) const {
  std::vector<Canvas::Pixel> laid(static_cast<std::size_t>(width_));
  // The glow blurs the alpha of what the lines lay.
  std::optional<ZeroedPages> memory;
  float* coverage = nullptr;
  if (glow) {
    // Zeroed float coverage for the whole picture, made only when there is a glow.
    memory.emplace(std::size_t(width_) * height_ * sizeof(float));
    coverage = static_cast<float*>(memory->data());
    for (int y = 0; y < height_; ++y) {
      layRow(y, laid);
      for (int x = 0; x < width_; ++x)
        coverage[std::size_t(y) * width_ + x] = laid[std::size_t(x)].a;
    }
    glow->blur(coverage, width_, height_);
  }
  PackedPixels packed(width_, height_);
  std::vector<std::uint32_t> row(static_cast<std::size_t>(width_));
  for (int y = 0; y < height_; ++y) {
    layRow(y, laid);
    for (int x = 0; x < width_; ++x) {
      Canvas::Pixel pixel = laid[std::size_t(x)];
      // The glow is laid under the glyphs, from coverage blurred before packing began.
      if (glow) pixel = Canvas::over(pixel, glow->at(coverage[std::size_t(y) * width_ + x]));
      row[std::size_t(x)] = Canvas::straight(pixel);
    }
    packed.addRow(row.data());
  }
  packed.finish();
  return BitmapData::fromPacked(std::move(packed));
}

}  // namespace fl
