/*
 * Shared painting helpers for the theme backgrounds: sky gradients, rolling hills built from sums
 * of sine waves, glows, clouds and a vignette. hillTop is the single formula behind both hillPath
 * and the callers that place objects on a ridge. Scenery drawn with the same base and waves
 * therefore stays on the filled edge.
 */
#include "art/backs/Scenery.h"

#include <cmath>
#include <numbers>

#include "paint/CairoHandles.h"
#include "paint/Glow.h"

namespace assetgen::art::scenery {

namespace {
constexpr double kPi = std::numbers::pi;
}

void skyGradient(cairo_t* cr, int width, int height,
                 const std::vector<std::pair<double, Rgb>>& stops) {
  auto sky = linear(0, 0, 0, height);
  for (const auto& [offset, color] : stops) addStop(sky.get(), offset, color);
  useSource(cr, std::move(sky));
  cairo_rectangle(cr, 0, 0, width, height);
  cairo_fill(cr);
}

double hillTop(double x, double baseY, const std::vector<Wave>& waves) {
  double y = baseY;
  // Each wave adds amplitude × sin(2π x / length + phase). For {12, 380, 1.1} at x 0, that puts
  // the ridge about 10.7 px below baseY.
  for (const auto& w : waves) y += w.amplitude * std::sin(2 * kPi * x / w.length + w.phase);
  return y;
}

void hillPath(cairo_t* cr, int width, int height, double baseY, const std::vector<Wave>& waves) {
  cairo_new_path(cr);
  // The outline starts and ends 2 px outside the picture and samples the ridge every 3 px, so no
  // gap shows at any edge.
  cairo_move_to(cr, -2, height + 2);
  for (double x = -2; x <= width + 2; x += 3) cairo_line_to(cr, x, hillTop(x, baseY, waves));
  cairo_line_to(cr, width + 2, height + 2);
  cairo_close_path(cr);
}

void fillHill(cairo_t* cr, int width, int height, double baseY, const std::vector<Wave>& waves,
              const Rgb& top, const Rgb& bottom) {
  hillPath(cr, width, height, baseY, waves);
  double highest = baseY;
  // The gradient starts at the highest point the ridge can reach, baseY minus the sum of the
  // amplitudes: 346 for base 360 with waves of 9 and 5. This makes the top colour meet the hill's
  // highest crest.
  for (const auto& w : waves) highest -= std::abs(w.amplitude);
  auto land = linear(0, highest, 0, height);
  addStop(land.get(), 0, top);
  addStop(land.get(), 1, bottom);
  useSource(cr, std::move(land));
  cairo_fill(cr);
}

void glow(cairo_t* cr, double cx, double cy, double radius, const Rgb& color, double alpha) {
  softGlow(cr, cx, cy, radius, color, alpha, 0.3, 0.55);
}

void cloud(cairo_t* cr, double cx, double cy, double size, double alpha, const Rgb& shade) {
  const double puffs[][3] = {{-0.55, 0.1, 0.38}, {-0.2, -0.2, 0.5}, {0.25, -0.28, 0.42},
                             {0.6, 0.05, 0.36},  {0.1, 0.12, 0.45}, {-0.35, 0.18, 0.35}};
  cairo_new_path(cr);
  for (const auto& [dx, dy, r] : puffs) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + dx * size, cy + dy * size, r * size, 0, 2 * kPi);
  }
  // The cloud is white at full `alpha` down to 60% of the gradient, then shades into `shade`. The
  // gradient runs from 0.8 × size above the centre to 0.5 × size below it.
  auto body = linear(0, cy - size * 0.8, 0, cy + size * 0.5);
  cairo_pattern_add_color_stop_rgba(body.get(), 0, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(body.get(), 0.6, 1, 1, 1, alpha);
  addStop(body.get(), 1, shade, alpha);
  useSource(cr, std::move(body));
  cairo_fill(cr);
}

void vignette(cairo_t* cr, int width, int height, double alpha) {
  const double cx = width / 2.0;
  const double cy = height / 2.0;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // In the scaled frame, the picture's edges lie at radius 1 and its corners at about 1.41.
  // Everything inside radius 0.55 stays clear, and the dark tint reaches `alpha` at 1.45.
  cairo_scale(cr, width / 2.0, height / 2.0);
  auto shade = radial(0, 0, 0.55, 0, 0, 1.45);
  cairo_pattern_add_color_stop_rgba(shade.get(), 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(shade.get(), 1, 0, 0, 0.05, alpha);
  useSource(cr, std::move(shade));
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace assetgen::art::scenery
