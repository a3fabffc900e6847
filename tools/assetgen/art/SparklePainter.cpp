/*
 * Paints the level-up sparkles: each index picks one of several star and twinkle shapes in the
 * theme's colours over a soft glow, and sparkleSize gives each index its tile size. Every shape
 * case first builds a path and then calls shadedFill, which fills and outlines that current path.
 */
#include "art/SparklePainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "art/TileMargin.h"
#include "paint/CairoHandles.h"
#include "paint/Glow.h"
#include "paint/Shapes.h"

namespace assetgen::art {

namespace {

constexpr double kPi = std::numbers::pi;

// Fills and outlines whatever path is current, keeping it for the stroke, so the caller must build
// the path first. The radial gradient turns white at the centre; the edge line is 5% of the radius
// but never thinner than 1 px.
void shadedFill(cairo_t* cr, double cx, double cy, double radius, const Rgb& inner,
                const Rgb& outer, const Rgb& edge) {
  auto body = radial(cx, cy, 0, cx, cy, radius);
  addStop(body.get(), 0, Rgb{1, 1, 1});
  addStop(body.get(), 0.2, inner);
  addStop(body.get(), 0.6, outer);
  addStop(body.get(), 1, outer.darker(0.1));
  useSource(cr, std::move(body));
  cairo_fill_preserve(cr);
  setSource(cr, edge, 0.9);
  cairo_set_line_width(cr, std::max(1.0, radius * 0.05));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

}  // namespace

int sparkleSize(int index) {
  static constexpr std::array<int, kLevelUpSparkles> sizes = {64, 40, 56, 34, 52, 44, 48};
  // The index wraps around the table, so sizes repeat for higher indices.
  return sizes[static_cast<std::size_t>(index) % sizes.size()];
}

void paintThemeSparkle(cairo_t* cr, const ThemeStyle& style, int index, int width, int height) {
  const double cx = width / 2.0;
  const double cy = height / 2.0;
  // r leaves kTileMargin clear inside the tile's shorter side, so glow and shape stay clear of the
  // edge.
  const double r = std::min(width, height) / 2.0 - kTileMargin;
  softGlow(cr, cx, cy, r, style.main.lighter(0.3), 0.75, 0.35, 0.4);
  switch (index % kLevelUpSparkles) {
    case 0:  // a long four-pointed twinkle
      shapes::sparkle(cr, cx, cy, r * 0.92, 0.16);
      shadedFill(cr, cx, cy, r * 0.92, style.light, style.main, style.dark);
      break;
    case 1:  // a plump five-pointed star
      shapes::star(cr, cx, cy + r * 0.05, 5, r * 0.8, r * 0.4);
      shadedFill(cr, cx, cy, r * 0.8, style.light, style.main, style.dark);
      break;
    case 2:  // an eight-pointed burst: a large and a turned small twinkle
      shapes::sparkle(cr, cx, cy, r * 0.6, 0.2);
      // Rotates a quarter turn about the tile's centre by translating there, rotating and
      // translating back; the two small twinkles share one path and are filled together before the
      // large twinkle is drawn over them.
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_rotate(cr, kPi / 4);
      cairo_translate(cr, -cx, -cy);
      shapes::sparkle(cr, cx, cy, r * 0.55, 0.2);
      cairo_restore(cr);
      shadedFill(cr, cx, cy, r * 0.6, style.light, style.main.lighter(0.2), style.dark);
      shapes::sparkle(cr, cx, cy, r * 0.95, 0.12);
      shadedFill(cr, cx, cy, r * 0.95, style.light, style.main, style.dark);
      break;
    case 3:  // a tiny white twinkle
      shapes::sparkle(cr, cx, cy, r * 0.9, 0.2);
      shadedFill(cr, cx, cy, r * 0.9, Rgb{1, 1, 1}, style.light, style.main);
      break;
    case 4:  // a six-pointed star
      shapes::star(cr, cx, cy, 6, r * 0.85, r * 0.45);
      shadedFill(cr, cx, cy, r * 0.85, style.light, style.main, style.dark);
      break;
    case 5:  // a glowing orb with a cross of light
      cairo_arc(cr, cx, cy, r * 0.32, 0, 2 * kPi);
      shadedFill(cr, cx, cy, r * 0.32, style.light, style.main, style.dark);
      // The white cross is drawn after the orb, so it lies across it.
      shapes::sparkle(cr, cx, cy, r * 0.95, 0.06);
      cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
      cairo_fill(cr);
      break;
    default:  // a turned five-pointed star
      shapes::star(cr, cx, cy, 5, r * 0.82, r * 0.36, 0.35);
      shadedFill(cr, cx, cy, r * 0.82, style.light.lighter(0.3), style.main.lighter(0.1),
                 style.dark);
      break;
  }
}

}  // namespace assetgen::art
