/*
 * Paints the underwater background back to front: a water gradient, sunlight shafts, a reef
 * silhouette, a sandy floor with grains, seaweed and coral, rising bubbles and a vignette. The
 * sand grains get the floor's ridge from hillTop with the floor's own waves. The plants stand on
 * ground at 600 or 610.
 */
#include <cmath>

#include "art/ThemeBacks.h"
#include "art/backs/Scenery.h"
#include "paint/CairoHandles.h"
#include "paint/Random.h"
#include "paint/Shapes.h"

namespace assetgen::art {

namespace {

// 25 points run from t 0 to t 1. The sideways offset grows with t, so the foot stays put and the
// tip sways most. Using x in the phase makes neighbouring plants bend differently.
void seaweed(cairo_t* cr, double x, double ground, double height, double sway, const Rgb& color) {
  cairo_new_path(cr);
  const int steps = 24;
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    cairo_line_to(cr, x + sway * std::sin(t * 5 + x) * t, ground - height * t);
  }
  setSource(cr, color.darker(0.3));
  cairo_set_line_width(cr, 11);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // A wide dark stroke under a narrower one in the plant's colour gives an outlined ribbon.
  // stroke_preserve keeps the path for the second pass.
  cairo_stroke_preserve(cr);
  setSource(cr, color);
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
}

void coral(cairo_t* cr, double x, double ground, double size, const Rgb& color) {
  // A branching stem, each branch splitting in two.
  struct Branch {
    double x, y, angle, length;
    int depth;
  };
  // The list grows while it is walked by index, so branches are drawn breadth-first: 1 + 2 + 4 + 8
  // = 15 segments for depths 0 to 3. The start angle −1.5708 points straight up.
  std::vector<Branch> todo = {{x, ground, -1.5708, size * 0.42, 0}};
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (std::size_t i = 0; i < todo.size(); ++i) {
    const Branch b = todo[i];
    const double ex = b.x + std::cos(b.angle) * b.length;
    const double ey = b.y + std::sin(b.angle) * b.length;
    cairo_move_to(cr, b.x, b.y);
    cairo_line_to(cr, ex, ey);
    setSource(cr, color.darker(0.25));
    // Widths thin with depth, from 10 and 7 at the stem to 3.4 and 2.2 at depth 3.
    cairo_set_line_width(cr, 10 - b.depth * 2.2);
    cairo_stroke_preserve(cr);
    setSource(cr, color);
    cairo_set_line_width(cr, 7 - b.depth * 1.6);
    cairo_stroke(cr);
    if (b.depth < 3) {
      todo.push_back({ex, ey, b.angle - 0.5, b.length * 0.72, b.depth + 1});
      todo.push_back({ex, ey, b.angle + 0.45, b.length * 0.7, b.depth + 1});
    }
  }
}

}  // namespace

void paintUnderwaterBack(cairo_t* cr, int width, int height) {
  using namespace scenery;
  skyGradient(cr, width, height,
              {{0, Rgb::hex(0x7DEAF2)},
               {0.3, Rgb::hex(0x27B3D2)},
               {0.72, Rgb::hex(0x0C6A9A)},
               {1, Rgb::hex(0x073B68)}});
  // Faint shafts of sunlight.
  const double shafts[][3] = {{120, 60, 0.1}, {300, 90, 0.08}, {560, 70, 0.06}, {820, 110, 0.08}};
  for (const auto& [x, spread, alpha] : shafts) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - 20, 0);
    cairo_line_to(cr, x + 20, 0);
    // Each shaft is 40 px wide at the top and 160 px wide at the bottom, leaning right by
    // `spread`. Its white fades from alpha × 2 at the top to nothing at the bottom.
    cairo_line_to(cr, x + 20 + spread + 120, height);
    cairo_line_to(cr, x - 20 + spread, height);
    cairo_close_path(cr);
    auto fade = linear(0, 0, 0, height);
    cairo_pattern_add_color_stop_rgba(fade.get(), 0, 1, 1, 1, alpha * 2);
    cairo_pattern_add_color_stop_rgba(fade.get(), 1, 1, 1, 1, 0);
    useSource(cr, std::move(fade));
    cairo_fill(cr);
  }

  // Distant reef silhouettes.
  const std::vector<Wave> reef = {{14, 300, 0.7}, {8, 110, 1.9}};
  fillHill(cr, width, height, 505, reef, Rgb::hex(0x0F5F88), Rgb::hex(0x0A4A70));
  // The sandy floor.
  const std::vector<Wave> floor = {{10, 560, 0.4}, {4, 170, 2.0}};
  fillHill(cr, width, height, 548, floor, Rgb::hex(0xE8D49C), Rgb::hex(0xB89A60));
  Random random(31);
  for (int i = 0; i < 160; ++i) {
    const double x = random.range(0, width);
    const double y = random.range(hillTop(x, 548, floor) + 4, height);
    cairo_arc(cr, x, y, random.range(0.8, 2), 0, 6.3);
    setSource(cr, Rgb::hex(0x9A7A44), 0.5);
    cairo_fill(cr);
  }

  // Ground at 610 lies below the bottom of a 600 px picture, so the stems rise from out of view.
  seaweed(cr, 18, 610, 190, 18, Rgb::hex(0x3BB06A));
  seaweed(cr, 44, 610, 140, 14, Rgb::hex(0x54C27A));
  seaweed(cr, 80, 610, 100, 10, Rgb::hex(0x2E9A5E));
  coral(cr, 360, 600, 110, Rgb::hex(0xFF7A8A));
  coral(cr, 1000, 600, 130, Rgb::hex(0xFF9A4A));
  seaweed(cr, 1008, 610, 200, 16, Rgb::hex(0x3BB06A));

  // Strings of rising bubbles between the bottle and the board, and at the far right.
  const double columns[] = {30, 350, 400, 1005};
  for (double column : columns) {
    // Each column starts at a random depth between 420 and 540 and rises in steps of 22..48 px
    // until y is 40 or less. The sine makes the string wobble up to 6 px to either side.
    double y = random.range(420, 540);
    while (y > 40) {
      const double r = random.range(2, 5.5);
      cairo_new_path(cr);
      cairo_arc(cr, column + 6 * std::sin(y / 30), y, r, 0, 6.3);
      cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
      cairo_fill_preserve(cr);
      cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      y -= random.range(22, 48);
    }
  }
  vignette(cr, width, height, 0.3);
}

}  // namespace assetgen::art
