#pragma once

#include <algorithm>

#include "platform/display/GlowFilter.h"
#include "platform/render/Canvas.h"

namespace fl {

// Draws a glow filter: the canvas's coverage, box-blurred `quality` times, raised by the
// strength and tinted, laid under the picture as a soft outline.
class GlowPainter {
 public:
  GlowPainter(const GlowFilter& glow, double scale);

  // How many pixels the glow reaches beyond what is drawn, at `scale` pixels per unit.
  static int reach(const GlowFilter& glow, double scale);
  // The picture needs `reach` pixels of free margin on every side to keep its glow whole.
  static void paint(Canvas& canvas, const GlowFilter& glow, double scale);

  // The steps of paint, for a picture kept otherwise: blurs `coverage`, the alpha of each of
  // width x height pixels, in place,
  void blur(float* coverage, int width, int height) const;
  // and gives the glow at a pixel of blurred coverage, premultiplied, to lay under it.
  // Clamped: the running sums leave crumbs just below zero where there is nothing.
  Canvas::Pixel at(float blurred) const {
    const float a = std::clamp(blurred * strength_, 0.0f, 1.0f) * opacity_;
    return {r_ * a, g_ * a, b_ * a, a};
  }

 private:
  int radiusX_, radiusY_, passes_;
  float r_, g_, b_;
  float opacity_, strength_;
};

}  // namespace fl
