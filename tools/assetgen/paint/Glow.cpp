#include "paint/Glow.h"

#include <cmath>
#include <numbers>

#include "paint/CairoHandles.h"

namespace assetgen {

namespace {

// Enough stops that the steps between them cannot be seen even on a large, strong glow.
constexpr int kStops = 24;

// 1 at the centre, 0 at the rim, level at both ends: no ridge where the glow starts or stops.
double falloff(double t) { return (1 - t) * (1 - t) * (1 + 2 * t); }

}  // namespace

void softGlow(cairo_t* cr, double cx, double cy, double radius, const Rgb& color, double alpha,
              double midStop, double midShare) {
  // A power of the fall-off bends it through midShare at midStop and keeps it smooth throughout.
  const double power = std::log(midShare) / std::log(falloff(midStop));
  auto light = radial(cx, cy, 0, cx, cy, radius);
  for (int i = 0; i <= kStops; ++i) {
    const double t = static_cast<double>(i) / kStops;
    addStop(light.get(), t, color, alpha * std::pow(falloff(t), power));
  }
  useSource(cr, std::move(light));
  cairo_arc(cr, cx, cy, radius, 0, 2 * std::numbers::pi);
  cairo_fill(cr);
}

}  // namespace assetgen
