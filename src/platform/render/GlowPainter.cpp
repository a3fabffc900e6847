#include "platform/render/GlowPainter.h"

#include <algorithm>
#include <vector>

#include "platform/render/ZeroedPages.h"

namespace fl {
namespace {

int radius(double blur, double scale) { return std::max(0, int(blur * scale / 2)); }

int passes(const GlowFilter& glow) { return std::max(1, glow.quality); }

// A running box average of width 2r+1 along one axis; what lies beyond the edges counts as
// empty. `stride` steps along the axis, `step` from one line to the next.
void boxBlur(float* values, int length, int lines, int stride, int step, int r) {
  if (r <= 0) return;
  std::vector<float> line(length);
  const double norm = 1.0 / (2 * r + 1);
  for (int l = 0; l < lines; ++l) {
    float* base = values + std::size_t(l) * step;
    for (int i = 0; i < length; ++i) line[i] = base[std::size_t(i) * stride];
    double sum = 0;
    for (int i = 0; i < std::min(r, length); ++i) sum += line[i];
    for (int i = 0; i < length; ++i) {
      if (i + r < length) sum += line[i + r];
      if (i - r - 1 >= 0) sum -= line[i - r - 1];
      base[std::size_t(i) * stride] = float(sum * norm);
    }
  }
}

}  // namespace

int GlowPainter::reach(const GlowFilter& glow, double scale) {
  return std::max(radius(glow.blurX, scale), radius(glow.blurY, scale)) * passes(glow) + 1;
}

void GlowPainter::paint(Canvas& canvas, const GlowFilter& glow, double scale) {
  const int w = canvas.width(), h = canvas.height();
  const ZeroedPages memory(std::size_t(w) * h * sizeof(float));
  float* const coverage = static_cast<float*>(memory.data());
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) coverage[std::size_t(y) * w + x] = canvas.at(x, y).a;
  }
  for (int pass = 0; pass < passes(glow); ++pass) {
    boxBlur(coverage, w, h, 1, w, radius(glow.blurX, scale));
    boxBlur(coverage, h, w, w, 1, radius(glow.blurY, scale));
  }
  const float r = float((glow.color >> 16) & 0xFF) / 255.0f;
  const float g = float((glow.color >> 8) & 0xFF) / 255.0f;
  const float b = float(glow.color & 0xFF) / 255.0f;
  const float opacity = std::clamp(float(glow.alpha), 0.0f, 1.0f);
  const float strength = float(std::max(glow.strength, 0.0));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Clamped: the running sums leave crumbs just below zero where there is nothing.
      const float a = std::clamp(coverage[std::size_t(y) * w + x] * strength, 0.0f, 1.0f) * opacity;
      Canvas::Pixel& pixel = canvas.at(x, y);
      pixel = Canvas::over(pixel, {r * a, g * a, b * a, a});
    }
  }
}

}  // namespace fl
