/*
 * Paints the meadow background back to front: the sky and a glow, a row of snow-capped mountains
 * on base 390, a forest edge, three green hills and a scatter of flowers. The forest and the
 * flowers get their ground from hillTop, using the same waves as the hill they belong to.
 */
#include <cmath>

#include "art/ThemeBacks.h"
#include "art/backs/Scenery.h"
#include "paint/CairoHandles.h"
#include "paint/Random.h"
#include "paint/Shapes.h"

namespace assetgen::art {

namespace {

// `side` rebuilds the symmetric peak outline, because each fill and the clip below use up the
// current path. The tip sits at (x, top) and the feet at x ± half on the base.
void mountain(cairo_t* cr, double x, double top, double half, double base) {
  auto side = [&](double shrink) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - half, base);
    cairo_curve_to(cr, x - half * 0.55, base - (base - top) * 0.45, x - half * 0.2 * shrink,
                   top + 12, x, top);
    cairo_curve_to(cr, x + half * 0.2 * shrink, top + 12, x + half * 0.55,
                   base - (base - top) * 0.45, x + half, base);
    cairo_close_path(cr);
  };
  side(1);
  // Darker at the top, paler at the base.
  auto haze = linear(0, top, 0, base);
  addStop(haze.get(), 0, Rgb::hex(0x8DB6DA));
  addStop(haze.get(), 1, Rgb::hex(0xC2DDEE));
  useSource(cr, std::move(haze));
  cairo_fill(cr);
  // The shaded flank on the right.
  cairo_new_path(cr);
  cairo_move_to(cr, x, top);
  cairo_curve_to(cr, x + half * 0.2, top + 12, x + half * 0.55, base - (base - top) * 0.45,
                 x + half, base);
  cairo_line_to(cr, x + half * 0.15, base);
  cairo_close_path(cr);
  setSource(cr, Rgb::hex(0x6E98C4), 0.35);
  cairo_fill(cr);
  // Snow cap with a ragged lower edge.
  cairo_save(cr);
  side(1);
  cairo_clip(cr);
  // The snow reaches 22% of the way down. For the peak at 430, with top 220 and base 390, the snow
  // line is at 257.4.
  const double snow = top + (base - top) * 0.22;
  cairo_new_path(cr);
  cairo_move_to(cr, x - half, top - 5);
  cairo_line_to(cr, x + half, top - 5);
  cairo_line_to(cr, x + half, snow);
  // Nine points from right to left form the ragged edge, alternating 6 px below the snow line
  // (even i) and 4 px above it (odd i).
  for (int i = 8; i >= 0; --i) {
    cairo_line_to(cr, x - half + half * 2 * i / 8.0, snow + (i % 2 == 0 ? 6 : -4));
  }
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

void paintMeadowBack(cairo_t* cr, int width, int height) {
  using namespace scenery;
  skyGradient(cr, width, height,
              {{0, Rgb::hex(0x2E96EA)},
               {0.42, Rgb::hex(0x92D3FA)},
               {0.6, Rgb::hex(0xE2F6FF)},
               {1, Rgb::hex(0xE2F6FF)}});
  glow(cr, 520, 40, 380, Rgb::hex(0xFFFBE0), 0.55);

  // Hazy blue mountains far away, with snow on the peaks.
  const double peaks[][3] = {{60, 235, 150},  {250, 262, 130}, {430, 220, 170},
                             {640, 250, 150}, {820, 228, 160}, {990, 258, 120}};
  for (const auto& [x, top, half] : peaks) {
    mountain(cr, x, top, half, 390);
  }
  // A dark forest edge.
  const std::vector<Wave> forest = {{6, 240, 0.6}, {3, 90, 1.1}};
  Random random(5);
  cairo_new_path(cr);
  // Each tree is a triangle 22..40 tall, with a base 0.56 × its height wide resting on the forest
  // ridge. All the trees are filled in one go.
  for (double x = -10; x < width + 20; x += random.range(7, 12)) {
    const double ground = hillTop(x, 385, forest);
    const double h = random.range(22, 40);
    cairo_move_to(cr, x - h * 0.28, ground);
    cairo_line_to(cr, x, ground - h);
    cairo_line_to(cr, x + h * 0.28, ground);
    cairo_close_path(cr);
  }
  setSource(cr, Rgb::hex(0x3E8E58));
  cairo_fill(cr);
  // The hill is filled after the trees and starts from their colour, so the triangles' feet blend
  // into it.
  fillHill(cr, width, height, 385, forest, Rgb::hex(0x3E8E58), Rgb::hex(0x2E7A48));

  const std::vector<Wave> hills1 = {{18, 620, 0.3}, {6, 230, 1.4}};
  fillHill(cr, width, height, 425, hills1, Rgb::hex(0x9BE06A), Rgb::hex(0x6CC74E));
  const std::vector<Wave> hills2 = {{22, 760, 2.6}, {6, 260, 0.5}};
  fillHill(cr, width, height, 485, hills2, Rgb::hex(0x79D257), Rgb::hex(0x49AE3E));
  const std::vector<Wave> hills3 = {{14, 900, 1.2}, {5, 300, 2.2}};
  fillHill(cr, width, height, 548, hills3, Rgb::hex(0x58BE47), Rgb::hex(0x2F8F35));

  // Flowers dotted over the nearer slopes.
  const Rgb petals[] = {Rgb{1, 1, 1}, Rgb::hex(0xFFE14D), Rgb::hex(0xFF8FC8), Rgb::hex(0xFF6B6B)};
  for (int i = 0; i < 260; ++i) {
    const double x = random.range(0, width);
    // Flowers lie between 5 px below the middle hill's ridge and 2 px above the bottom. This range
    // also spreads them over the nearest hill, which was drawn before them.
    const double top = hillTop(x, 485, hills2) + 5;
    const double y = random.range(top, height - 2);
    // Lower flowers are bigger: a flower at y 440 has radius 1.2 px, and one at y 600 has radius
    // 3.4 px.
    const double r = 1.2 + 2.2 * (y - 440) / 160;
    cairo_arc(cr, x, y, r, 0, 6.3);
    setSource(cr, petals[static_cast<int>(random.next() * 4)], 0.9);
    cairo_fill(cr);
    // A yellow centre at 0.4 of the flower's radius.
    cairo_arc(cr, x, y, r * 0.4, 0, 6.3);
    setSource(cr, Rgb::hex(0xF7B500));
    cairo_fill(cr);
  }
  vignette(cr, width, height, 0.22);
}

}  // namespace assetgen::art
