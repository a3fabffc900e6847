/*
 * Builds a glow by taking the canvas's alpha into a float plane, box-blurring it along x then y
 * for each pass, and laying the tinted, strength-scaled result under every pixel. reach gives the
 * margin the blur spreads into; blur and at are the same steps for callers that keep their pixels
 * elsewhere.
 */
#include "platform/render/GlowPainter.h"

#include <algorithm>
#include <vector>

#include "platform/render/ZeroedPages.h"

namespace fl {
namespace {

// Half the blur in pixels, truncated: blur 6 at scale 1.5 gives 4.5, so 4.
int radius(double blur, double scale) { return std::max(0, int(blur * scale / 2)); }

int passes(const GlowFilter& glow) { return std::max(1, glow.quality); }

// A running box average of width 2r+1 along one axis; what lies beyond the edges counts as
// empty. `stride` steps along the axis, `step` from one line to the next.
void boxBlur(float* values, int length, int lines, int stride, int step, int r) {
  if (r <= 0) return;
  // A copy of the line, because the sums must read values not yet overwritten.
  std::vector<float> line(length);
  // The divisor stays 2r+1 at the edges, so what lies beyond them counts as zero.
  const double norm = 1.0 / (2 * r + 1);
  for (int l = 0; l < lines; ++l) {
    float* base = values + std::size_t(l) * step;
    for (int i = 0; i < length; ++i) line[i] = base[std::size_t(i) * stride];
    double sum = 0;
    // Primed with indices 0..r-1; the loop adds i+r before writing i. With r 2, pixel 0 gets
    // (v0+v1+v2)/5.
    for (int i = 0; i < std::min(r, length); ++i) sum += line[i];
    for (int i = 0; i < length; ++i) {
      if (i + r < length) sum += line[i + r];
      if (i - r - 1 >= 0) sum -= line[i - r - 1];
      base[std::size_t(i) * stride] = float(sum * norm);
    }
  }
}

}  // namespace

GlowPainter::GlowPainter(const GlowFilter& glow, double scale)
    : radiusX_(radius(glow.blurX, scale)),
      radiusY_(radius(glow.blurY, scale)),
      passes_(passes(glow)),
      r_(float((glow.color >> 16) & 0xFF) / 255.0f),
      g_(float((glow.color >> 8) & 0xFF) / 255.0f),
      b_(float(glow.color & 0xFF) / 255.0f),
      opacity_(std::clamp(float(glow.alpha), 0.0f, 1.0f)),
      strength_(float(std::max(glow.strength, 0.0))) {}

int GlowPainter::reach(const GlowFilter& glow, double scale) {
  // Each pass spreads by the radius: radius 4 over 3 passes reaches 12, plus 1.
  return std::max(radius(glow.blurX, scale), radius(glow.blurY, scale)) * passes(glow) + 1;
}

void GlowPainter::blur(float* coverage, int width, int height) const {
  for (int pass = 0; pass < passes_; ++pass) {
    boxBlur(coverage, width, height, 1, width, radiusX_);
    boxBlur(coverage, height, width, width, 1, radiusY_);
  }
}

void GlowPainter::paint(Canvas& canvas, const GlowFilter& glow, double scale) {
  const GlowPainter painter(glow, scale);
  const int w = canvas.width(), h = canvas.height();
  const ZeroedPages memory(std::size_t(w) * h * sizeof(float));
  float* const coverage = static_cast<float*>(memory.data());
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) coverage[std::size_t(y) * w + x] = canvas.at(x, y).a;
  }
  painter.blur(coverage, w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      Canvas::Pixel& pixel = canvas.at(x, y);
      // The glow goes under: the picture's own pixel is the top layer.
      pixel = Canvas::over(pixel, painter.at(coverage[std::size_t(y) * w + x]));
    }
  }
}

}  // namespace fl
