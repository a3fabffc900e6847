#include "paint/Glow.h"

#include <numbers>

#include "paint/CairoHandles.h"

namespace assetgen {

void softGlow(cairo_t* cr, double cx, double cy, double radius, const Rgb& color, double alpha,
              double midStop, double midShare) {
  auto light = radial(cx, cy, 0, cx, cy, radius);
  addStop(light.get(), 0, color, alpha);
  addStop(light.get(), midStop, color, alpha * midShare);
  addStop(light.get(), 1, color, 0);
  useSource(cr, std::move(light));
  cairo_arc(cr, cx, cy, radius, 0, 2 * std::numbers::pi);
  cairo_fill(cr);
}

}  // namespace assetgen
