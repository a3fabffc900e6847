/*
 * Paints a sunset over the sea. Above a horizon at y 385 come the sky, a glow and cloud bands,
 * then a half-sunk sun clipped to the sky. Next come a far island, the sea gradient, a glittering
 * sun path, small waves, gulls and a vignette. The glow, the sun and the glitter all share sunX,
 * and the sea starts exactly at the horizon.
 */
#include <cmath>

#include "art/ThemeBacks.h"
#include "art/backs/Scenery.h"
#include "paint/CairoHandles.h"
#include "paint/Random.h"
#include "paint/Shapes.h"

namespace assetgen::art {

void paintSunsetSeaBack(cairo_t* cr, int width, int height) {
  using namespace scenery;
  const double horizon = 385;
  const double sunX = 360;
  skyGradient(cr, width, height,
              {{0, Rgb::hex(0x2A0F50)},
               {0.24, Rgb::hex(0x6B1C70)},
               {0.46, Rgb::hex(0xD8455C)},
               {0.58, Rgb::hex(0xFF8A45)},
               {horizon / height, Rgb::hex(0xFFD27A)},
               {1, Rgb::hex(0xFFD27A)}});
  glow(cr, sunX, horizon, 420, Rgb::hex(0xFFB060), 0.75);

  // Long bands of cloud lit from below.
  const double bands[][4] = {{140, 120, 260, 9}, {620, 150, 330, 11}, {880, 215, 220, 8},
                             {260, 250, 300, 7}, {700, 300, 380, 6},  {80, 320, 180, 5}};
  for (const auto& [x, y, length, thickness] : bands) {
    // Each band is an ellipse reaching length / 2 to each side and `thickness` up and down. It is
    // darker on top and lit underneath.
    shapes::ellipse(cr, x, y, length / 2, thickness);
    auto lit = linear(0, y - thickness, 0, y + thickness);
    addStop(lit.get(), 0, Rgb::hex(0xB23A7A), 0.55);
    addStop(lit.get(), 1, Rgb::hex(0xFFB07A), 0.75);
    useSource(cr, std::move(lit));
    cairo_fill(cr);
  }

  // The sun, half sunk.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, width, horizon);
  // Clipped to the sky, the 62 px disc centred 6 px below the horizon shows only its top 56 px, as
  // if it were sinking into the sea.
  cairo_clip(cr);
  cairo_arc(cr, sunX, horizon + 6, 62, 0, 6.3);
  auto disc = linear(0, horizon - 60, 0, horizon);
  addStop(disc.get(), 0, Rgb::hex(0xFFF6C0));
  addStop(disc.get(), 1, Rgb::hex(0xFFB347));
  useSource(cr, std::move(disc));
  cairo_fill(cr);
  cairo_restore(cr);

  // A far island on the horizon.
  cairo_new_path(cr);
  cairo_move_to(cr, 800, horizon);
  cairo_curve_to(cr, 850, horizon - 34, 900, horizon - 46, 950, horizon - 20);
  // The island ends past the right edge at 1030, and the fill closes the shape straight back along
  // the horizon.
  cairo_curve_to(cr, 980, horizon - 12, 1010, horizon - 18, 1030, horizon);
  setSource(cr, Rgb::hex(0x7A2457), 0.8);
  cairo_fill(cr);

  cairo_rectangle(cr, 0, horizon, width, height - horizon);
  auto sea = linear(0, horizon, 0, height);
  addStop(sea.get(), 0, Rgb::hex(0xE0566A));
  addStop(sea.get(), 0.25, Rgb::hex(0xA3305E));
  addStop(sea.get(), 1, Rgb::hex(0x2A0E3C));
  useSource(cr, std::move(sea));
  cairo_fill(cr);

  // The sun's glittering path on the water, widening towards us.
  Random random(11);
  for (int i = 0; i < 90; ++i) {
    const double depth = random.next();
    // Squaring depth bunches the strokes near the horizon. Depth 0.5 puts a stroke at y 439.25,
    // about a quarter of the way down the sea.
    const double y = horizon + 3 + depth * depth * (height - horizon - 10);
    const double spread = 30 + depth * 160;
    const double x = sunX + random.range(-spread, spread);
    const double length = 8 + depth * 40 * random.range(0.5, 1.0);
    // Brightness falls linearly with distance from sunX, and by up to half with depth. A depth-0
    // stroke centred on sunX gets alpha 0.75.
    const double alpha = 0.75 * (1 - std::abs(x - sunX) / (spread + 1)) * (1 - depth * 0.5);
    cairo_move_to(cr, x - length / 2, y);
    cairo_line_to(cr, x + length / 2, y);
    setSource(cr, Rgb::hex(0xFFD98A), alpha);
    cairo_set_line_width(cr, 1.5 + depth * 2.5);
    // The round cap stays set in the context, so it also applies to the waves and gulls stroked
    // later.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  // Small waves everywhere else.
  for (int i = 0; i < 140; ++i) {
    const double depth = random.next();
    // The waves spread linearly with depth, growing wider and taller towards the bottom.
    const double y = horizon + 6 + depth * (height - horizon - 6);
    const double x = random.range(0, width);
    const double w = 6 + depth * 22;
    cairo_new_path(cr);
    cairo_move_to(cr, x - w, y);
    cairo_curve_to(cr, x - w / 2, y - 3 - depth * 3, x + w / 2, y - 3 - depth * 3, x + w, y);
    setSource(cr, Rgb::hex(0xFF9E8A), 0.25);
    cairo_set_line_width(cr, 1.2 + depth);
    cairo_stroke(cr);
  }

  // Gulls far away.
  const double gulls[][3] = {{90, 110, 9}, {130, 92, 7}, {165, 128, 6}, {250, 70, 5}};
  for (const auto& [x, y, s] : gulls) {
    cairo_new_path(cr);
    // Two curves meeting at (x, y) form the bird's raised wings, each s wide.
    cairo_move_to(cr, x - s, y);
    cairo_curve_to(cr, x - s * 0.6, y - s * 0.6, x - s * 0.2, y - s * 0.5, x, y);
    cairo_curve_to(cr, x + s * 0.2, y - s * 0.5, x + s * 0.6, y - s * 0.6, x + s, y);
    setSource(cr, Rgb::hex(0x2A0F40), 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  vignette(cr, width, height, 0.3);
}

}  // namespace assetgen::art
