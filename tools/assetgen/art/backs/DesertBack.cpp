/*
 * Paints the desert background back to front: a sky gradient, hazy mesas, three dune hills with
 * lit crest lines on the middle and near ones, wind ripples, two cacti, a vignette and finally the
 * sun. The dunes come from scenery::fillHill. Each crest line samples hillTop with the same base
 * and waves as its hill, so it lies on that hill's edge.
 */
#include <cmath>

#include "art/ThemeBacks.h"
#include "art/backs/Scenery.h"
#include "paint/CairoHandles.h"
#include "paint/Shapes.h"

namespace assetgen::art {

namespace {

// A trapezoid whose sides slant in by 14% of its width and whose top corners are cut off by 6 px.
// For a mesa spanning 300..470 the slope is 23.8, so the flat top runs from 329.8 to 440.2.
void mesa(cairo_t* cr, double left, double right, double top, double base, const Rgb& color,
          double alpha) {
  const double slope = (right - left) * 0.14;
  cairo_new_path(cr);
  cairo_move_to(cr, left, base);
  cairo_line_to(cr, left + slope, top + 6);
  cairo_line_to(cr, left + slope + 6, top);
  cairo_line_to(cr, right - slope - 6, top);
  cairo_line_to(cr, right - slope, top + 6);
  cairo_line_to(cr, right, base);
  cairo_close_path(cr);
  setSource(cr, color, alpha);
  cairo_fill(cr);
}

// The trunk is a fifth as wide as it is tall. Every part is added to one path, and the whole shape
// is filled and outlined together.
void cactus(cairo_t* cr, double x, double ground, double height) {
  const double w = height * 0.2;
  const Rgb body = Rgb::hex(0x4C9A45);
  const Rgb edge = Rgb::hex(0x2A5E2A);
  // An arm is a horizontal bar from the trunk's axis out to ax at height ay, plus an upright bar
  // rising `rise` from ay. Side −1 puts the arm on the left and 1 on the right. For cactus(42,
  // 560, 96), the left arm sits at y 516.8 and reaches out to x 15.12.
  auto arm = [&](double side, double at, double reach, double rise) {
    const double ax = x + side * (w / 2 + reach);
    const double ay = ground - height * at;
    // std::min and std::abs let the same bar work on either side of the trunk.
    shapes::roundedRect(cr, std::min(x, ax), ay - w * 0.35, std::abs(ax - x), w * 0.7, w * 0.35);
    shapes::roundedRect(cr, ax - w * 0.35, ay - rise, w * 0.7, rise, w * 0.35);
  };
  shapes::roundedRect(cr, x - w / 2, ground - height, w, height, w / 2);
  arm(-1, 0.45, w * 0.9, height * 0.38);
  arm(1, 0.62, w * 0.8, height * 0.3);
  setSource(cr, body);
  cairo_fill_preserve(cr);
  setSource(cr, edge);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Ribs.
  cairo_move_to(cr, x, ground - height + w * 0.4);
  cairo_line_to(cr, x, ground - 2);
  setSource(cr, Rgb::hex(0x8ED27E), 0.7);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

constexpr double kSunX = 70;
constexpr double kSunY = 74;

// A blazing midday sun: a white-hot disc with a golden rim inside a warm halo.
void sun(cairo_t* cr) {
  // A wide pale halo and a tighter golden one lie under a 40 px disc. The gradient's inner centre
  // sits 8 px up and to the left of the disc centre, which moves the white-hot spot off centre.
  scenery::glow(cr, kSunX, kSunY, 300, Rgb::hex(0xFFFAE6), 0.75);
  scenery::glow(cr, kSunX, kSunY, 120, Rgb::hex(0xFFE070), 0.8);
  cairo_arc(cr, kSunX, kSunY, 40, 0, 6.3);
  auto disc = radial(kSunX - 8, kSunY - 8, 0, kSunX, kSunY, 40);
  addStop(disc.get(), 0, Rgb::hex(0xFFFFF4));
  addStop(disc.get(), 0.55, Rgb::hex(0xFFF3A8));
  addStop(disc.get(), 1, Rgb::hex(0xFFC93A));
  useSource(cr, std::move(disc));
  cairo_fill(cr);
}

}  // namespace

void paintDesertBack(cairo_t* cr, int width, int height) {
  using namespace scenery;
  skyGradient(cr, width, height,
              {{0, Rgb::hex(0x3D8FD6)},
               {0.34, Rgb::hex(0x8DCCEB)},
               {0.56, Rgb::hex(0xFCE4B4)},
               {1, Rgb::hex(0xF6C573)}});

  // Distant table mountains in the haze.
  mesa(cr, 300, 470, 300, 360, Rgb::hex(0xE2A98A), 0.55);
  mesa(cr, 600, 760, 312, 360, Rgb::hex(0xE2A98A), 0.45);
  mesa(cr, 840, 1010, 292, 360, Rgb::hex(0xDC9F82), 0.55);

  const std::vector<Wave> far = {{9, 430, 0.3}, {5, 170, 1.0}};
  // The far dunes share the mesas' base of 360, so this hill covers the mesas' feet.
  fillHill(cr, width, height, 360, far, Rgb::hex(0xF9D99C), Rgb::hex(0xF2BE74));
  const std::vector<Wave> mid = {{20, 560, 1.3}, {7, 230, 0.4}};
  fillHill(cr, width, height, 428, mid, Rgb::hex(0xF6BF68), Rgb::hex(0xE59A46));
  // Wind-lit crest of the middle dunes.
  cairo_new_path(cr);
  // The line runs one pixel below the ridge, so the highlight hugs the hill's top edge.
  for (double x = 0; x <= width; x += 3) cairo_line_to(cr, x, hillTop(x, 428, mid) + 1);
  setSource(cr, Rgb::hex(0xFFE3A3), 0.8);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);

  const std::vector<Wave> near = {{22, 700, 2.4}, {8, 260, 0.9}};
  fillHill(cr, width, height, 515, near, Rgb::hex(0xF9C872), Rgb::hex(0xD98A3A));
  cairo_new_path(cr);
  for (double x = 0; x <= width; x += 3) cairo_line_to(cr, x, hillTop(x, 515, near) + 1);
  setSource(cr, Rgb::hex(0xFFE8B0), 0.9);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Ripples the wind left in the sand.
  for (int row = 0; row < 6; ++row) {
    // Six rows from y 548 to 598. Each row is the sum of a slow sine and a fast sine, and the row
    // term shifts the slow sine's phase so the rows do not run parallel.
    const double y0 = 548 + row * 10;
    cairo_new_path(cr);
    for (double x = 0; x <= width; x += 4) {
      cairo_line_to(cr, x, y0 + 3 * std::sin(x / 37.0 + row * 1.3) + 2 * std::sin(x / 11.0));
    }
    setSource(cr, Rgb::hex(0xB86A2A), 0.22);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }

  cactus(cr, 42, 560, 96);
  cactus(cr, 995, 575, 62);
  vignette(cr, width, height, 0.25);
  // The sun comes last, so that the vignette cannot dim it to a grey moon.
  sun(cr);
}

}  // namespace assetgen::art
