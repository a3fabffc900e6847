#pragma once

#include <climits>
#include <cstdint>
#include <memory>

#include "platform/render/ZeroedPages.h"

struct SDL_Surface;

namespace fl {

class BitmapData;

// A picture being composed in memory: premultiplied colour in floats, so that layers laid over
// one another blend without rounding on the way. Everything outside the canvas is clipped.
class Canvas {
 public:
  struct Pixel {
    float r = 0, g = 0, b = 0, a = 0;
  };

  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  Pixel& at(int x, int y) { return pixels()[std::size_t(y) * width_ + x]; }
  const Pixel& at(int x, int y) const { return pixels()[std::size_t(y) * width_ + x]; }

  // Lays an opaque 0xRRGGBB colour over a rectangle.
  void fill(int x, int y, int w, int h, std::uint32_t rgb);
  // Columns [from, to) of the canvas.
  struct Columns {
    int from, to;
  };
  // Lays a 32-bit ARGB surface (straight alpha) over the canvas, its top-left corner at (x, y),
  // within `within` when given.
  void draw(const SDL_Surface& surface, int x, int y, Columns within = {0, INT_MAX});
  // The composed picture, straight alpha, packed (a text is mostly clear).
  std::shared_ptr<BitmapData> toBitmapData() const;

  // A 32-bit ARGB pixel (straight alpha), premultiplied.
  static Pixel premultiplied(std::uint32_t argb);
  // The pixel as 32-bit ARGB, straight alpha.
  static std::uint32_t straight(const Pixel& p);
  // `top` laid over `under`.
  static Pixel over(const Pixel& top, const Pixel& under) {
    const float keep = 1 - top.a;
    return {top.r + under.r * keep, top.g + under.g * keep, top.b + under.b * keep,
            top.a + under.a * keep};
  }

 private:
  Pixel* pixels() const { return static_cast<Pixel*>(memory_.data()); }

  int width_;
  int height_;
  // All zero: every pixel clear.
  ZeroedPages memory_;
};

}  // namespace fl
