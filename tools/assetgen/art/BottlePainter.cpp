/*
 * Paints a bottle in two layers for one theme: paintBottle draws the glass over everything (tinted
 * hollow, walls, thick base, outlines, reflections, neck band and rim), and paintBottleContents
 * fills the hollow with one of the theme's fills. Both build their BottleShape from the same
 * style.profile, centred at half the given width, so the contents line up with the glass; the
 * contents use a wall one pixel thinner, so they reach just under the glass. The helpers each draw
 * one detail from that shape and rely on the caller's clip to stay inside the bottle. The random
 * details take a seed computed from the theme id alone, so a given id always starts its generator
 * the same way.
 */
#include "art/BottlePainter.h"

#include <cmath>
#include <numbers>

#include "art/BottleShape.h"
#include "paint/CairoHandles.h"
#include "paint/Random.h"
#include "paint/Shapes.h"

namespace assetgen::art {

namespace {

constexpr double kPi = std::numbers::pi;
// Glass thickness in pixels handed to BottleShape; the contents are painted with one pixel less.
constexpr double kWall = 6.0;

// The height is never used: the profile's y values alone set where the bottle starts and ends, and
// only the horizontal centre comes from the width.
BottleShape shapeFor(const ThemeStyle& style, int width, double wall = kWall) {
  return BottleShape(style.profile, width / 2.0, wall);
}

// Highlight streak that follows the wall at a share of the half width.
void wallStreak(cairo_t* cr, const BottleShape& shape, double share, double thickness, double from,
                double to, double alpha) {
  // Builds a polyline every 2 px down the wall at `share` of the inner half width; a negative
  // share puts the streak on the left, so with an inner half width of 100 at some y, share -0.66
  // gives x = cx - 66. If `from` is past `to` no point is added and the stroke draws nothing.
  const double cx = shape.centerX();
  cairo_new_path(cr);
  for (double y = from; y <= to; y += 2) {
    cairo_line_to(cr, cx + share * shape.innerHalfWidth(y), y);
  }
  // Vertical fade: transparent at both ends, full alpha from a fifth of the way down, easing to
  // 80% by three quarters, so the streak has no hard ends.
  auto fade = linear(0, from, 0, to);
  cairo_pattern_add_color_stop_rgba(fade.get(), 0, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(fade.get(), 0.2, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(fade.get(), 0.75, 1, 1, 1, alpha * 0.8);
  cairo_pattern_add_color_stop_rgba(fade.get(), 1, 1, 1, 1, 0);
  useSource(cr, std::move(fade));
  cairo_set_line_width(cr, thickness);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// The y range where the bottle is at least `share` of its widest.
std::pair<double, double> bellyRange(const BottleShape& shape, double share) {
  // Starts inverted (from at the bottom, to at the top) so the first qualifying row sets both
  // ends. If no row qualifies the pair stays inverted, and the streaks built from it come out
  // empty. Example: widest 120 and share 0.62 keep the rows whose half width is at least 74.4.
  double from = shape.bottom();
  double to = shape.top();
  for (double y = shape.top(); y <= shape.bottom(); y += 1) {
    if (shape.halfWidth(y) >= share * shape.widest()) {
      from = std::min(from, y);
      to = std::max(to, y);
    }
  }
  return {from, to};
}

void neckBand(cairo_t* cr, const ThemeStyle& style, const BottleShape& shape) {
  // The band sits 20 px below the top and is 10 px tall; its half width is measured at the band's
  // middle and widened by 2.5 px so it wraps around the glass instead of sitting inside it.
  const double y = shape.top() + 20;
  const double half = shape.halfWidth(y + 5) + 2.5;
  const double cx = shape.centerX();
  shapes::roundedRect(cr, cx - half, y, half * 2, 10, 3);
  auto band = linear(0, y, 0, y + 10);
  addStop(band.get(), 0, style.accent.lighter(0.35));
  addStop(band.get(), 0.5, style.accent);
  addStop(band.get(), 1, style.accent.darker(0.35));
  useSource(cr, std::move(band));
  cairo_fill_preserve(cr);
  setSource(cr, style.accent.darker(0.6));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // A little bow on the front: two loops and two tails.
  const double bx = cx + half * 0.35;
  const double by = y + 5;
  // side mirrors each loop and tail about the knot; all four subpaths gather in one path, which is
  // filled and outlined together afterwards.
  for (int side : {-1, 1}) {
    cairo_move_to(cr, bx, by);
    cairo_curve_to(cr, bx + side * 8, by - 11, bx + side * 15, by - 4, bx + side * 11, by + 2);
    cairo_close_path(cr);
    cairo_move_to(cr, bx, by);
    cairo_line_to(cr, bx + side * 7, by + 17);
    cairo_line_to(cr, bx + side * 2, by + 15);
    cairo_close_path(cr);
  }
  setSource(cr, style.accent.lighter(0.1));
  cairo_fill_preserve(cr);
  setSource(cr, style.accent.darker(0.6));
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
  // The stroke above cleared the path, so the knot's circle starts a fresh one.
  cairo_arc(cr, bx, by, 3, 0, 2 * kPi);
  setSource(cr, style.accent.darker(0.2));
  cairo_fill(cr);
}

void rim(cairo_t* cr, const ThemeStyle& style, const BottleShape& shape) {
  const double cx = shape.centerX();
  // The rim juts 6 px past the opening on each side and starts 6 px above the top, so its 14 px
  // height caps the neck; its gradient runs across and peaks at 30% of the width, to the left of
  // centre.
  const double half = shape.halfWidth(shape.top()) + 6;
  const double y = shape.top() - 6;
  shapes::roundedRect(cr, cx - half, y, half * 2, 14, 6);
  auto lip = linear(cx - half, 0, cx + half, 0);
  addStop(lip.get(), 0, style.glass.darker(0.25), 0.95);
  addStop(lip.get(), 0.3, style.glass.lighter(0.6), 0.95);
  addStop(lip.get(), 0.7, style.glass, 0.85);
  addStop(lip.get(), 1, style.glass.darker(0.35), 0.95);
  useSource(cr, std::move(lip));
  cairo_fill_preserve(cr);
  setSource(cr, style.dark, 0.9);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // A thin white gloss strip 5 px in from the rim's left end and 3 px below its top.
  shapes::roundedRect(cr, cx - half + 5, y + 3, half * 1.1, 3, 1.5);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
  cairo_fill(cr);
}

}  // namespace

// Layers are drawn back to front, so each step overlays the ones before it; the rim and neck band
// come last and sit on top of the outline.
void paintBottle(cairo_t* cr, const ThemeStyle& style, int width, int /*height*/) {
  const BottleShape shape = shapeFor(style, width);
  const double cx = shape.centerX();
  const double widest = shape.widest();

  // Walls: the ring between the outline and the hollow, brighter at the edges.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  // With the even-odd rule, the outer and inner outlines in one path fill only the ring between
  // them, since the hollow is enclosed twice. The rule goes back to winding once the walls are
  // done.
  shape.outerPath(cr);
  shape.innerPath(cr);
  auto wall = linear(cx - widest, 0, cx + widest, 0);
  addStop(wall.get(), 0, style.glass.lighter(0.4), 0.9);
  addStop(wall.get(), 0.2, style.glass, 0.6);
  addStop(wall.get(), 0.5, style.glass, 0.45);
  addStop(wall.get(), 0.8, style.glass, 0.6);
  addStop(wall.get(), 1, style.glass.darker(0.3), 0.9);
  useSource(cr, std::move(wall));
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);

  // Inside: a faint tint and darker sides, so that whatever fills it looks round.
  cairo_save(cr);
  // Clipped to the hollow, the paints below fill only the inside. The side shading is clear from
  // 22% to 74% of the width, so the left dark edge is narrower than the right one.
  shape.innerPath(cr);
  cairo_clip(cr);
  setSource(cr, style.glass, 0.1);
  cairo_paint(cr);
  auto sides = linear(cx - widest, 0, cx + widest, 0);
  addStop(sides.get(), 0, style.dark, 0.4);
  addStop(sides.get(), 0.22, style.dark, 0.0);
  addStop(sides.get(), 0.74, style.dark, 0.0);
  addStop(sides.get(), 1, style.dark, 0.5);
  useSource(cr, std::move(sides));
  cairo_paint(cr);
  cairo_restore(cr);

  // The thick glass of the base.
  const double base = shape.innerBottom();
  cairo_save(cr);
  shape.outerPath(cr);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, base + 1, width, shape.bottom() - base);
  setSource(cr, style.glass.lighter(0.3), 0.55);
  cairo_fill(cr);
  cairo_restore(cr);

  // A thin white line along the hollow's edge, then the dark 2.6 px outer outline drawn over the
  // wall's rim.
  shape.innerPath(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.4);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  shape.outerPath(cr);
  setSource(cr, style.dark, 0.95);
  cairo_set_line_width(cr, 2.6);
  cairo_stroke(cr);

  // Reflections of a window on the left and a softer one on the right.
  const auto [from, to] = bellyRange(shape, 0.62);
  wallStreak(cr, shape, -0.66, 9, from + 6, to - 6, 0.6);
  wallStreak(cr, shape, -0.45, 3, from + 24, from + (to - from) * 0.45, 0.5);
  wallStreak(cr, shape, 0.74, 4, from + (to - from) * 0.45, to - 4, 0.35);
  wallStreak(cr, shape, -0.55, 3, shape.top() + 12, from - 4, 0.45);

  neckBand(cr, style, shape);
  rim(cr, style, shape);
}

namespace {

void bubbles(cairo_t* cr, Random& random, const BottleShape& shape, int count, const Rgb& tint,
             double maxRadius) {
  // Each try picks a row between 30 px under the top and 6 px above the hollow's floor. The usable
  // half width is shrunk by the largest radius plus 2, so a bubble never touches the wall. Rows
  // too narrow are skipped without retrying, so fewer than `count` bubbles may appear.
  for (int i = 0; i < count; ++i) {
    const double y = random.range(shape.top() + 30, shape.innerBottom() - 6);
    const double half = shape.innerHalfWidth(y) - maxRadius - 2;
    if (half <= 0) continue;
    const double x = shape.centerX() + random.range(-half, half);
    const double r = random.range(1.5, maxRadius);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    setSource(cr, tint, 0.22);
    cairo_fill_preserve(cr);
    setSource(cr, tint.lighter(0.6), 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // A small white dot offset up and to the left of the bubble's centre, at a third of its
    // radius.
    cairo_arc(cr, x - r * 0.35, y - r * 0.35, r * 0.3, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_fill(cr);
  }
}

void specks(cairo_t* cr, Random& random, const BottleShape& shape, int count, const Rgb& a,
            const Rgb& b, double size) {
  for (int i = 0; i < count; ++i) {
    // No inset from the wall: specks may cross it, and the caller's clip trims them to the hollow.
    // Each takes a random mix of the two colours and a random alpha between 0.25 and 0.7.
    const double y = random.range(shape.top(), shape.innerBottom());
    const double half = shape.innerHalfWidth(y);
    const double x = shape.centerX() + random.range(-half, half);
    cairo_rectangle(cr, x, y, size, size);
    setSource(cr, a.mix(b, random.next()), random.range(0.25, 0.7));
    cairo_fill(cr);
  }
}

void twinkles(cairo_t* cr, Random& random, const BottleShape& shape, int count, double maxRadius) {
  for (int i = 0; i < count; ++i) {
    // Keeps 6 px from the wall and skips rows narrower than that; each twinkle gets a soft white
    // halo 2.2 times its radius before the sparkle itself.
    const double y = random.range(shape.top() + 20, shape.innerBottom() - 8);
    const double half = shape.innerHalfWidth(y) - 6;
    if (half <= 0) continue;
    const double x = shape.centerX() + random.range(-half, half);
    const double r = random.range(1.5, maxRadius);
    auto halo = radial(x, y, 0, x, y, r * 2.2);
    cairo_pattern_add_color_stop_rgba(halo.get(), 0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(halo.get(), 1, 1, 1, 1, 0);
    useSource(cr, std::move(halo));
    cairo_arc(cr, x, y, r * 2.2, 0, 2 * kPi);
    cairo_fill(cr);
    shapes::sparkle(cr, x, y, r, 0.2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_fill(cr);
  }
}

void sandLayers(cairo_t* cr, const BottleShape& shape, int width) {
  const Rgb colors[] = {Rgb::hex(0xD9792B), Rgb::hex(0xF5C04A), Rgb::hex(0xFFE6A6),
                        Rgb::hex(0xC8553D), Rgb::hex(0xF2A93B), Rgb::hex(0xFFF1C9)};
  // Nine layers cycle through the six colours, so layers 6 to 8 repeat the first three. Each layer
  // is filled from its wavy edge down past the bottom, and the next one covers it lower down, so
  // each visible band lies between two consecutive levels. Example: a span of 270 px puts a level
  // every 30 px.
  const int layers = 9;
  const double span = shape.innerBottom() - shape.top();
  for (int i = 0; i < layers; ++i) {
    // Each layer's upper edge rolls in gentle dunes.
    const double level = shape.top() + span * i / layers;
    cairo_new_path(cr);
    cairo_move_to(cr, 0, level);
    for (double x = 0; x <= width; x += 4) {
      // Two sine waves of amplitude 5 and 3 give dunes up to 8 px above or below the level; the
      // phase shifts per layer so no two edges match. The run covers the full width, and the clip
      // keeps only the hollow.
      cairo_line_to(cr, x, level + 5 * std::sin(x / 23.0 + i * 1.7) + 3 * std::sin(x / 9.0 + i));
    }
    cairo_line_to(cr, width, shape.bottom() + 4);
    cairo_line_to(cr, 0, shape.bottom() + 4);
    cairo_close_path(cr);
    const Rgb c = colors[i % 6];
    auto shade = linear(0, level, 0, level + span / layers);
    addStop(shade.get(), 0, c.lighter(0.15));
    addStop(shade.get(), 1, c.darker(0.08));
    useSource(cr, std::move(shade));
    cairo_fill(cr);
  }
}

void verticalFill(cairo_t* cr, const BottleShape& shape, const Rgb& top, const Rgb& middle,
                  const Rgb& bottom) {
  // One top-to-bottom gradient over the hollow's height, painted over the whole clip.
  auto body = linear(0, shape.top(), 0, shape.innerBottom());
  addStop(body.get(), 0, top);
  addStop(body.get(), 0.5, middle);
  addStop(body.get(), 1, bottom);
  useSource(cr, std::move(body));
  cairo_paint(cr);
}

void cloud(cairo_t* cr, double x, double y, double r, const Rgb& c, double alpha) {
  // A radial haze fading from `alpha` at the centre to clear at radius r.
  auto haze = radial(x, y, 0, x, y, r);
  addStop(haze.get(), 0, c, alpha);
  addStop(haze.get(), 1, c, 0);
  useSource(cr, std::move(haze));
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  cairo_fill(cr);
}

}  // namespace

// The hollow clip is set once, so every fill below only has to cover it roughly and cannot spill
// onto the glass or the tile.
void paintBottleContents(cairo_t* cr, const ThemeStyle& style, int width, int /*height*/) {
  // Reaching a pixel into the glass, so that no seam shows between the contents and the wall.
  const BottleShape shape = shapeFor(style, width, kWall - 1);
  const double cx = shape.centerX();
  // The seed depends only on the id's length and first character: an id of length 4 gives 4 × 7919
  // = 31676 plus its first character's code.
  Random random(static_cast<std::uint32_t>(style.id.size() * 7919 + style.id[0]));

  cairo_save(cr);
  shape.innerPath(cr);
  cairo_clip(cr);

  switch (style.fill) {
    case FillKind::SAND_LAYERS:
      sandLayers(cr, shape, width);
      specks(cr, random, shape, 1400, Rgb::hex(0x8A4B12), Rgb::hex(0xFFF8E0), 1.0);
      break;
    case FillKind::SUNSET_LIQUID:
      verticalFill(cr, shape, Rgb::hex(0xFFC46B), Rgb::hex(0xF4553B), Rgb::hex(0x8E1238));
      bubbles(cr, random, shape, 26, Rgb::hex(0xFFE0A0), 5);
      break;
    case FillKind::NEBULA:
      verticalFill(cr, shape, Rgb::hex(0x6B2FD0), Rgb::hex(0x3A1490), Rgb::hex(0x160642));
      // Sixteen clouds cycle through three colours by i % 3, spread up to 70 px either side of the
      // centre with radii from 25 to 55.
      for (int i = 0; i < 16; ++i) {
        const double y = random.range(shape.top() + 40, shape.innerBottom());
        cloud(cr, cx + random.range(-70, 70), y, random.range(25, 55),
              i % 3 == 0 ? Rgb::hex(0xFF5FD2) : (i % 3 == 1 ? Rgb::hex(0x5FD8FF) : style.light),
              0.35);
      }
      twinkles(cr, random, shape, 18, 4.5);
      specks(cr, random, shape, 120, Rgb{1, 1, 1}, style.light, 1.2);
      break;
    case FillKind::HONEY:
      verticalFill(cr, shape, Rgb::hex(0xFFD86B), Rgb::hex(0xF59A1B), Rgb::hex(0xA84A05));
      for (int i = 0; i < 5; ++i) {
        // Slow swirls of lighter honey.
        const double y = shape.top() + 70 + i * 52;
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 90, y);
        cairo_curve_to(cr, cx - 40, y - 22, cx + 10, y + 24, cx + 90, y - 6);
        cairo_set_source_rgba(cr, 1, 0.93, 0.6, 0.35);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
      }
      bubbles(cr, random, shape, 14, Rgb::hex(0xFFE9A8), 4);
      break;
    case FillKind::POTION:
      verticalFill(cr, shape, Rgb::hex(0xC8FF7A), Rgb::hex(0x3CD05A), Rgb::hex(0x0E6B3A));
      cloud(cr, cx, shape.innerBottom() - 70, 90, Rgb::hex(0xE8FF9A), 0.45);
      bubbles(cr, random, shape, 34, Rgb::hex(0xEFFFB0), 7);
      break;
    case FillKind::SEA_WATER:
      // Light, minty water: it must stand out from the deep blue-green sea behind the bottle.
      verticalFill(cr, shape, Rgb::hex(0xE0FFF6), Rgb::hex(0x6AF2CC), Rgb::hex(0x1CA89C));
      for (int i = 0; i < 7; ++i) {
        // Rippling light caught in the water.
        const double y = shape.top() + 60 + i * 38;
        cairo_new_path(cr);
        for (double x = cx - 100; x <= cx + 100; x += 4) {
          cairo_line_to(cr, x, y + 4 * std::sin(x / 11.0 + i * 2.1));
        }
        cairo_set_source_rgba(cr, 1, 1, 1, 0.16);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
      }
      bubbles(cr, random, shape, 30, Rgb::hex(0xE0FDFF), 7);
      break;
    case FillKind::STARLIGHT:
      // Bright starlight, so that the level shows against the dark night sky.
      verticalFill(cr, shape, Rgb::hex(0xF0F4FF), Rgb::hex(0xA6BCFF), Rgb::hex(0x5C70EC));
      cloud(cr, cx, shape.top() + 130, 80, Rgb::hex(0xD8E4FF), 0.35);
      twinkles(cr, random, shape, 22, 5.5);
      specks(cr, random, shape, 160, Rgb{1, 1, 1}, Rgb::hex(0xFFE9A0), 1.3);
      break;
  }

  // A soft glow up the middle makes the contents look lit from within.
  auto glowBand = linear(cx - 90, 0, cx + 90, 0);
  // The glow band spans 180 px around the centre and peaks at 0.42 of it, 14.4 px left of the
  // centre, fading out by 0.6, 18 px right of it. It is painted while the hollow clip is still
  // set, and the restore then drops that clip.
  cairo_pattern_add_color_stop_rgba(glowBand.get(), 0, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(glowBand.get(), 0.42, 1, 1, 1, 0.14);
  cairo_pattern_add_color_stop_rgba(glowBand.get(), 0.6, 1, 1, 1, 0.0);
  useSource(cr, std::move(glowBand));
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace assetgen::art
