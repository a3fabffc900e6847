/*
 * Builds the swipe hint's tile painter. The returned closure holds the icon set through its
 * shared_ptr and draws, in order, a curved arrow along the top, motion lines at the right, and the
 * ringed pointing hand over them.
 */
#include "art/menu/SwipeHint.h"

#include <numbers>

#include "art/menu/PointingHand.h"
#include "paint/Rgb.h"
#include "paint/Shapes.h"

namespace assetgen::art {

namespace {

constexpr Rgb kInk = Rgb::hex(0x2A0B45);
constexpr Rgb kWhite{1, 1, 1};

// The arrow over the hand, curving from its right end to the head at the left.
void arrow(cairo_t* cr, double left, double right, double y) {
  const double head = 14;
  auto path = [&] {
    cairo_move_to(cr, right, y + 10);
    cairo_curve_to(cr, right - 20, y - 6, left + 40, y - 6, left + head, y);
  };
  auto headShape = [&] {
    shapes::polygon(cr, {{left, y + 1}, {left + head + 4, y - 10}, {left + head, y + 12}});
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Each part is drawn twice on the same path, 10 wide in ink and then 5 wide in white, which
  // leaves a 2.5 px dark border; the head is filled and then stroked 4 px narrower, at 6 and then
  // 1.
  for (const auto& [color, width] : {std::pair{kInk, 10.0}, std::pair{kWhite, 5.0}}) {
    setSource(cr, color);
    cairo_set_line_width(cr, width);
    path();
    cairo_stroke(cr);
    headShape();
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, width - 4);
    cairo_stroke(cr);
  }
}

// Short strokes behind the moving hand.
void motionLines(cairo_t* cr, double x, double y) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const double lines[][2] = {{0, 0}, {6, 10}, {0, 20}};
  for (const auto& [color, width] : {std::pair{kInk, 6.0}, std::pair{kWhite, 3.0}}) {
    setSource(cr, color);
    cairo_set_line_width(cr, width);
    for (const auto& l : lines) {
      cairo_move_to(cr, x + l[0], y + l[1]);
      cairo_line_to(cr, x + l[0] + 12, y + l[1]);
    }
    cairo_stroke(cr);
  }
}

}  // namespace

TilePainter SwipeHint::painter(std::shared_ptr<const IconSet> icons) {
  return [icons = std::move(icons)](cairo_t* cr, int width, int height) {
    // In the 132 by 108 tile the fingertip sits near (58, 39), and the hand is about 67 px.
    const double tipX = width * 0.44;
    const double tipY = height * 0.36;
    arrow(cr, 6, width - 8, 16);
    motionLines(cr, width - 30.0, tipY + 14);
    paintPointingHand(cr, *icons, tipX, tipY, height * 0.62, 13);
  };
}

}  // namespace assetgen::art
