/*
 * Paints the hand pictogram with its fingertip on (tipX, tipY): an optional white ring round the
 * tip, a faded shadow offset down and right, then the white hand on top.
 */
#include "art/menu/PointingHand.h"

#include <numbers>

namespace assetgen::art {

void paintPointingHand(cairo_t* cr, const IconSet& icons, double tipX, double tipY, double size,
                       double ringRadius) {
  const char* hand = "outline/hand-finger";
  // The fingertip lies at (9.5, 3) of the pictogram's 24 by 24 box.
  const double cx = tipX + size * (0.5 - 9.5 / 24);
  // The box centre sits 2.5/24 of `size` right of the tip and 9/24 below it; for size 48 that is 5
  // px right and 18 px down.
  const double cy = tipY + size * (0.5 - 3.0 / 24);
  if (ringRadius > 0) {
    cairo_arc(cr, tipX, tipY, ringRadius, 0, 2 * std::numbers::pi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_set_line_width(cr, size / 16);
    cairo_stroke(cr);
  }
  const Rgb ink = Rgb::hex(0x2A0B45);
  const double offset = size / 24;
  // The shadow is drawn into a group and painted at 0.45 alpha as one layer, so its outline and
  // fill don't stack their opacity where they overlap.
  cairo_push_group(cr);
  icons.draw(cr, hand, cx + offset, cy + 1.5 * offset, size, {ink, 3.0, ink});
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.45);
  icons.draw(cr, hand, cx, cy, size, {ink, 1.6, Rgb{1, 1, 1}});
}

}  // namespace assetgen::art
