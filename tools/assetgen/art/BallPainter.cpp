/*
 * Paints one ball in one of three styles chosen by paintBall: a shaded stone sphere, a faceted
 * gem, or a sphere with a symbol inlaid. Each style draws back to front on the given context,
 * shadow first and highlights last, so every later step lies over the earlier ones. The colour
 * index picks the ballColors() entry and, for gems and symbols, the matching cut or symbol. Those
 * tables are built once, and gem jitter uses a fixed seed, so a ball comes out the same on every
 * run.
 */
#include "art/BallPainter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "core/AssetNames.h"
#include "paint/CairoHandles.h"
#include "paint/Random.h"
#include "paint/Shapes.h"

namespace assetgen::art {

namespace {

constexpr double kPi = std::numbers::pi;
// How far a gem's outline may reach from its middle, in ball radii.
constexpr double kGemReach = 0.97;
// The symbols' size against the ball's: large enough to read on the small balls of the next wave.
constexpr double kSymbolScale = 1.12;
using shapes::Point;

void contactShadow(cairo_t* cr, double cx, double cy, double r) {
  cairo_save(cr);
  // A circle of radius 0.85 r squashed vertically by 0.24: an ellipse 1.7 r wide and about 0.41 r
  // tall, centred 0.9 r below the ball's middle. Restore undoes the transform.
  cairo_translate(cr, cx, cy + r * 0.9);
  cairo_scale(cr, 1.0, 0.24);
  auto shade = radial(0, 0, 0, 0, 0, r * 0.85);
  cairo_pattern_add_color_stop_rgba(shade.get(), 0, 0, 0, 0, 0.42);
  cairo_pattern_add_color_stop_rgba(shade.get(), 1, 0, 0, 0, 0);
  useSource(cr, std::move(shade));
  cairo_arc(cr, 0, 0, r * 0.85, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_restore(cr);
}

void sphereBody(cairo_t* cr, const BallColor& c, double cx, double cy, double r) {
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  // The gradient starts up and to the left of the middle and ends on a circle of 1.04 r, so the
  // light colour sits at the upper left and the dark one at the rim.
  auto body = radial(cx - 0.36 * r, cy - 0.42 * r, 0, cx + 0.04 * r, cy + 0.06 * r, r * 1.04);
  addStop(body.get(), 0.0, c.light);
  addStop(body.get(), 0.22, c.light.mix(c.base, 0.55));
  addStop(body.get(), 0.55, c.base);
  addStop(body.get(), 0.86, c.base.mix(c.dark, 0.6));
  addStop(body.get(), 1.0, c.dark);
  useSource(cr, std::move(body));
  cairo_fill(cr);

  // Light bounced up from the ground brightens the lower rim.
  cairo_save(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  // The clip keeps cairo_paint inside the ball, so the bounce glow cannot spill outside it.
  cairo_clip(cr);
  auto bounce = radial(cx + 0.15 * r, cy + 0.95 * r, 0, cx + 0.15 * r, cy + 0.95 * r, r * 0.8);
  addStop(bounce.get(), 0, c.light, 0.55);
  addStop(bounce.get(), 1, c.light, 0);
  useSource(cr, std::move(bounce));
  cairo_paint(cr);
  cairo_restore(cr);

  // A 1.2-wide stroke on radius r - 0.6 covers exactly the band from r - 1.2 to r, giving a dark
  // edge just inside the outline.
  cairo_arc(cr, cx, cy, r - 0.6, 0, 2 * kPi);
  setSource(cr, c.dark.darker(0.3), 0.55);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

void specular(cairo_t* cr, double cx, double cy, double r, double size) {
  cairo_save(cr);
  cairo_translate(cr, cx - 0.3 * r, cy - 0.47 * r);
  cairo_rotate(cr, -0.55);
  // In the scaled space the unit circle becomes a tilted ellipse 0.5 r·size by 0.3 r·size. The
  // gradient from y = -1 to 1 fades it from almost opaque at one end to nearly clear at the other.
  cairo_scale(cr, 0.5 * r * size, 0.3 * r * size);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  auto gloss = linear(0, -1, 0, 1);
  cairo_pattern_add_color_stop_rgba(gloss.get(), 0, 1, 1, 1, 0.95);
  cairo_pattern_add_color_stop_rgba(gloss.get(), 1, 1, 1, 1, 0.05);
  useSource(cr, std::move(gloss));
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_arc(cr, cx - 0.44 * r, cy - 0.5 * r, 0.09 * r * size, 0, 2 * kPi);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_fill(cr);
}

void paintStone(cairo_t* cr, const BallColor& c, double cx, double cy, double r) {
  contactShadow(cr, cx, cy, r);
  sphereBody(cr, c, cx, cy, r);
  specular(cr, cx, cy, r, 1.0);
}

// ---- Gems: a crown of shaded facets around a flat table, one cut per colour. ----

struct Cut {
  std::vector<Point> outline;  // unit size, centred on the gem's middle
  double table = 0.5;          // table size as a share of the outline
};

std::vector<Point> pearOutline() {
  std::vector<Point> points;
  // Fourteen points go round from the top (t = 0). The top point lands at y = -0.86 + 0.12 - 0.3 =
  // -1.04 and the bottom (t = π) at 0.98. The upper half is narrowed by 1 - 0.45·cos²t, which
  // pulls it into a point.
  for (int i = 0; i < 14; ++i) {
    const double t = 2 * kPi * i / 14;
    // A circle pulled up into a point at the top.
    const double x = std::sin(t) * 0.82;
    double y = -std::cos(t) * 0.86 + 0.12;
    if (std::cos(t) > 0) y -= std::pow(std::cos(t), 3) * 0.3;
    points.emplace_back(x * (1 - 0.45 * std::max(0.0, std::cos(t)) * std::max(0.0, std::cos(t))),
                        y);
  }
  return points;
}

const Cut& cutFor(int color) {
  // A function-local static: C++ builds it exactly once, on the first call, even when several
  // threads call at once.
  static const std::vector<Cut> cuts = [] {
    std::vector<Cut> list;
    list.push_back({shapes::regularPolygon(0, 0, 12, 0.98, -kPi / 2 + kPi / 12), 0.52});
    list.push_back({shapes::regularPolygon(0, 0, 6, 1.0, -kPi / 2), 0.5});
    list.push_back({{{0, -1.06}, {0.82, 0}, {0, 1.06}, {-0.82, 0}}, 0.46});
    list.push_back({{{-0.5, -0.96},
                     {0.5, -0.96},
                     {0.74, -0.7},
                     {0.74, 0.7},
                     {0.5, 0.96},
                     {-0.5, 0.96},
                     {-0.74, 0.7},
                     {-0.74, -0.7}},
                    0.58});
    list.push_back({shapes::regularPolygon(0, 0.14, 3, 1.2, -kPi / 2), 0.45});
    list.push_back({{{-0.84, -0.84}, {0.84, -0.84}, {0.84, 0.84}, {-0.84, 0.84}}, 0.52});
    list.push_back({pearOutline(), 0.5});
    return list;
  }();
  // color must lie in 0..6, the seven cuts above, because it indexes the vector directly.
  return cuts[static_cast<std::size_t>(color)];
}

Rgb facetShade(const BallColor& c, double brightness) {
  // Positive brightness blends toward light at 0.95 per unit, and negative toward dark at 0.85,
  // each capped at a full blend. For example, 0.5 goes 0.475 of the way to light, and -2 gives the
  // dark colour itself.
  return brightness >= 0 ? c.base.mix(c.light, std::min(1.0, brightness * 0.95))
                         : c.base.mix(c.dark, std::min(1.0, -brightness * 0.85));
}

void paintGem(cairo_t* cr, int color, double cx, double cy, double r) {
  const BallColor& c = ballColors()[static_cast<std::size_t>(color)];
  const Cut& cut = cutFor(color);
  contactShadow(cr, cx, cy + 0.04 * r, r * 0.92);

  // Pointed cuts reach past the ball's radius; they shrink to fit, so that no tip touches the
  // tile's edge.
  double extent = 0;
  double mx = 0;
  double my = 0;
  for (const auto& [x, y] : cut.outline) {
    extent = std::max({extent, std::abs(x), std::abs(y)});
    mx += x;
    my += y;
  }
  // Only cuts reaching past kGemReach shrink. The rhombus reaches 1.06, so fit = 0.97 / 1.06 ≈
  // 0.915 and its tips end at 0.97 r; the square at 0.84 keeps fit = 1.
  const double fit = std::min(1.0, kGemReach / extent);
  mx /= static_cast<double>(cut.outline.size());
  my /= static_cast<double>(cut.outline.size());
  std::vector<Point> outer;
  std::vector<Point> table;
  for (const auto& [x, y] : cut.outline) {
    outer.emplace_back(cx + x * fit * r, cy + y * fit * r);
    // Each table vertex is its outline vertex pulled toward the centroid by cut.table, then nudged
    // up and left by (0.04 r, 0.05 r).
    table.emplace_back(cx + (mx + (x - mx) * cut.table) * fit * r - 0.04 * r,
                       cy + (my + (y - my) * cut.table) * fit * r - 0.05 * r);
  }
  // Scaled only after the table was built from the unscaled centroid, so that cx + mx·r below is
  // the fitted centroid in pixels.
  mx *= fit;
  my *= fit;

  // Seeded from the colour, so each cut's jitter repeats on every run and differs between colours.
  Random jitter(static_cast<std::uint32_t>(color + 1));
  const double lightX = -0.55;
  const double lightY = -0.83;
  const std::size_t n = outer.size();
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    const double ex = (outer[i].first + outer[j].first) / 2 - (cx + mx * r);
    const double ey = (outer[i].second + outer[j].second) / 2 - (cy + my * r);
    const double len = std::hypot(ex, ey);
    // The cosine between the edge's outward direction and the light (-0.55, -0.83). It is near 1
    // for edges at the upper left and near -1 at the lower right; an edge straight above gives
    // 0.83.
    const double facing = (ex * lightX + ey * lightY) / len;
    // Alternate facets are raised by 0.18 or lowered by 0.12, plus up to ±0.22 of jitter, so
    // neighbours facing the light alike usually still differ.
    const double parity = (i % 2 == 0 ? 0.18 : -0.12) + jitter.range(-0.22, 0.22);
    // Each edge makes two triangles: the outer one (two outline points, one table point) and the
    // inner one, which comes out darker by 0.45 + 0.25·facing.
    setSource(cr, facetShade(c, facing * 1.05 + 0.15 + parity));
    shapes::polygon(cr, {outer[i], outer[j], table[j]});
    cairo_fill(cr);
    setSource(cr, facetShade(c, facing * 0.8 - 0.3 + parity));
    shapes::polygon(cr, {outer[i], table[j], table[i]});
    cairo_fill(cr);
  }

  shapes::polygon(cr, table);
  auto top = linear(cx - 0.5 * r, cy - 0.6 * r, cx + 0.4 * r, cy + 0.5 * r);
  addStop(top.get(), 0, c.light.lighter(0.3));
  addStop(top.get(), 0.45, c.base.mix(c.light, 0.45));
  addStop(top.get(), 1, c.base.mix(c.dark, 0.25));
  useSource(cr, std::move(top));
  cairo_fill(cr);

  // A diagonal glint across the table.
  cairo_save(cr);
  shapes::polygon(cr, table);
  cairo_clip(cr);
  shapes::polygon(cr, {{cx - r, cy - 0.15 * r},
                       {cx - 0.15 * r, cy - r},
                       {cx + 0.05 * r, cy - r},
                       {cx - r, cy + 0.05 * r}});
  cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
  cairo_fill(cr);
  cairo_restore(cr);

  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Each outline point gets ridges to its own and the next table point, tracing the triangle edges
  // above. They are stroked in one 0.8-wide pass with the table outline.
  for (std::size_t i = 0; i < n; ++i) {
    cairo_move_to(cr, outer[i].first, outer[i].second);
    cairo_line_to(cr, table[i].first, table[i].second);
    cairo_move_to(cr, outer[i].first, outer[i].second);
    cairo_line_to(cr, table[(i + 1) % n].first, table[(i + 1) % n].second);
  }
  shapes::polygon(cr, table);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.32);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);

  shapes::polygon(cr, outer);
  setSource(cr, c.dark.darker(0.35), 0.85);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);

  shapes::sparkle(cr, cx - 0.42 * r, cy - 0.44 * r, 0.36 * r);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
  cairo_fill(cr);
}

// ---- Symbols: a sphere with a symbol inlaid in it, one symbol per colour. ----

using SymbolPath = std::function<void(cairo_t*, double cx, double cy, double size)>;

const SymbolPath& symbolFor(int color) {
  // One symbol per colour index. Each lambda only adds a path at (x, y) sized from s, and the
  // caller strokes, fills or clips it.
  static const std::vector<SymbolPath> symbols = {
      [](cairo_t* cr, double x, double y, double s) {
        shapes::heart(cr, x, y + s * 0.05, s * 0.56);
      },
      [](cairo_t* cr, double x, double y, double s) {
        shapes::upTriangle(cr, x, y - s * 0.04, s * 0.62);
      },
      [](cairo_t* cr, double x, double y, double s) {
        shapes::star(cr, x, y + s * 0.04, 5, s * 0.7, s * 0.3);
      },
      [](cairo_t* cr, double x, double y, double s) { shapes::clover(cr, x, y, s * 0.56); },
      [](cairo_t* cr, double x, double y, double s) { shapes::drop(cr, x, y, s * 0.64); },
      [](cairo_t* cr, double x, double y, double s) { shapes::diamond(cr, x, y, s * 0.66); },
      [](cairo_t* cr, double x, double y, double s) {
        shapes::crescent(cr, x - s * 0.06, y, s * 0.6);
      },
  };
  return symbols[static_cast<std::size_t>(color)];
}

// The symbol is set into the ball as a light inlay with a dark outline: a pale shape on a dark
// ring keeps its form even on a ball shown at a third of its size.
void inlay(cairo_t* cr, const SymbolPath& symbol, const BallColor& c, double cx, double cy,
           double r) {
  // 0.14 of the symbol size, but at least 2 pixels: size 20 gives 2.8, while size 10 gives 1.4,
  // which is raised to 2.
  const double outline = std::max(2.0, r * 0.14);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Cleared first because the symbol lambdas add to the current path, and any leftover path would
  // be stroked with the symbol.
  cairo_new_path(cr);
  symbol(cr, cx, cy, r);
  setSource(cr, c.dark.darker(0.55));
  cairo_set_line_width(cr, outline);
  // The kept path is filled next, covering the stroke's inner half, so only the outer half remains
  // as the dark ring.
  cairo_stroke_preserve(cr);
  auto pearl = linear(cx, cy - r * 0.6, cx, cy + r * 0.6);
  addStop(pearl.get(), 0, Rgb{1, 1, 1});
  addStop(pearl.get(), 0.55, c.light.lighter(0.55));
  addStop(pearl.get(), 1, c.light.lighter(0.1));
  useSource(cr, std::move(pearl));
  cairo_fill(cr);

  // A thin shadow under the outline's upper edge sets the inlay into the ball.
  cairo_save(cr);
  cairo_new_path(cr);
  symbol(cr, cx, cy, r);
  cairo_clip(cr);
  cairo_new_path(cr);
  // The shape is moved down by half the outline and stroked inside the clip; only its upper edges
  // fall within the original shape, giving a shadow under the top.
  symbol(cr, cx, cy + outline * 0.5, r);
  setSource(cr, c.dark, 0.35);
  cairo_set_line_width(cr, outline * 0.6);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void paintCarved(cairo_t* cr, int color, double cx, double cy, double r) {
  const BallColor& c = ballColors()[static_cast<std::size_t>(color)];
  contactShadow(cr, cx, cy, r);
  sphereBody(cr, c, cx, cy, r);
  inlay(cr, symbolFor(color), c, cx, cy, r * kSymbolScale);
  // Drawn after the inlay so the gloss, at 0.7 of a stone's size, lies over the symbol.
  specular(cr, cx, cy, r, 0.7);
}

}  // namespace

const char* tilePrefix(BallStyle style) {
  // The enum value indexes BALL_STYLES directly: STONES reads entry 0, GEMS 1, SYMBOLS 2.
  return tavrin::core::assets::BALL_STYLES[static_cast<std::size_t>(style)];
}

void paintBall(cairo_t* cr, BallStyle style, int color, double cx, double cy, double r) {
  // Stones resolve the colour here, while gems and symbols look it up themselves; a value outside
  // the three cases draws nothing.
  switch (style) {
    case BallStyle::STONES:
      paintStone(cr, ballColors()[static_cast<std::size_t>(color)], cx, cy, r);
      break;
    case BallStyle::GEMS:
      paintGem(cr, color, cx, cy, r);
      break;
    case BallStyle::SYMBOLS:
      paintCarved(cr, color, cx, cy, r);
      break;
  }
}

}  // namespace assetgen::art
