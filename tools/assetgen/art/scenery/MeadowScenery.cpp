/*
 * Paints the meadow theme's tiles: two clouds, a left tree, and a right tree. The left tree's
 * still trunk and dark foliage form one tile, and its lit leaves are LEAVES_FRAMES overlays.
 * Foliage comes from clumps, which places seeded circles along a line, so each leaves frame
 * repeats the same clumps shifted only by its sway.
 */
#include <cmath>
#include <numbers>

#include "art/backs/Scenery.h"
#include "art/scenery/SceneryParts.h"
#include "core/AssetNames.h"
#include "paint/CairoHandles.h"
#include "paint/Random.h"

namespace assetgen::art::scenery {

namespace {

namespace tiles = tavrin::core::assets::scenery;
constexpr double kPi = std::numbers::pi;
constexpr int kLeftWidth = 300;
constexpr int kLeftHeight = 260;
constexpr int kRightWidth = 140;
constexpr int kRightHeight = 230;

void bough(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2,
           double width) {
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, x1, y1, x1, y1, x2, y2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setSource(cr, Rgb::hex(0x4A3020));
  cairo_set_line_width(cr, width);
  // The path is kept for a narrower, lighter stroke down the middle of the bough.
  cairo_stroke_preserve(cr);
  setSource(cr, Rgb::hex(0x7A5434), 0.6);
  cairo_set_line_width(cr, width * 0.35);
  cairo_stroke(cr);
}

// Round clumps of leaves along a band, dark underneath and lit on top. `sway` moves every
// clump sideways by how low it hangs.
void clumps(cairo_t* cr, std::uint32_t seed, int count, double x0, double y0, double x1, double y1,
            double spread, double radius, const Rgb& color, double sway) {
  Random random(seed);
  for (int i = 0; i < count; ++i) {
    // t places the clump along the line from (x0, y0) to (x1, y1), and then both axes are jittered
    // by up to `spread`.
    const double t = random.next();
    const double y = y0 + (y1 - y0) * t + random.range(-spread, spread);
    // The sway factor is 0.5 + y / 100: a clump at y 0 moves half of `sway`, and one at y 150
    // moves twice it.
    const double x = x0 + (x1 - x0) * t + random.range(-spread, spread) + sway * (0.5 + y / 100.0);
    const double r = radius * random.range(0.6, 1.1);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    // The gradient's focus lies up and to the left of the centre, so each clump is lit from there.
    auto lit = radial(x - r * 0.3, y - r * 0.4, 0, x, y, r);
    addStop(lit.get(), 0, color.lighter(0.35));
    addStop(lit.get(), 1, color.darker(0.25));
    useSource(cr, std::move(lit));
    cairo_fill(cr);
  }
}

// The left tree leans in from the edge: its trunk and the shaded foliage that stays still.
void paintTreeLeft(cairo_t* cr, int, int) {
  bough(cr, -10, 250, 40, 120, 260, 40, 22);
  bough(cr, 30, 150, 70, 60, 140, -10, 12);
  clumps(cr, 3, 70, 0, 20, 250, 40, 40, 22, Rgb::hex(0x1E6A2A), 0);
}

// Sunlit leaves over the left tree; the six frames swing them once to and fro.
void paintLeaves(cairo_t* cr, int, int, int frame) {
  // The sway covers one sine period over all frames, so the last frame leads back into the first.
  // Frame 0 has no sway, and the brighter clumps swing 1.4 times as far.
  const double sway = 5 * std::sin(2 * kPi * frame / tiles::LEAVES_FRAMES);
  clumps(cr, 17, 60, 10, 30, 270, 50, 34, 14, Rgb::hex(0x4CB83A), sway);
  clumps(cr, 29, 30, 30, 60, 230, 90, 26, 9, Rgb::hex(0x8ED84A), sway * 1.4);
}

void paintTreeRight(cairo_t* cr, int width, int) {
  // The right tree is laid out from the right edge inward, and its bough starts 10 px past that
  // edge.
  bough(cr, width + 10, 220, width - 40, 100, 10, 40, 18);
  clumps(cr, 43, 50, width, 10, 10, 50, 30, 18, Rgb::hex(0x2A7A2E), 0);
  clumps(cr, 47, 30, width, 20, 20, 60, 26, 11, Rgb::hex(0x6CC844), 0);
}

void paintCloud(cairo_t* cr, int width, int height, double size) {
  cloud(cr, width / 2.0, height * 0.58, size, 0.92, Rgb::hex(0xC8DDF0));
}

}  // namespace

void addMeadowScenery(Atlas& atlas) {
  atlas.add(tiles::CLOUD0, 300, 110, [](cairo_t* cr, int w, int h) { paintCloud(cr, w, h, 80); });
  atlas.add(tiles::CLOUD1, 230, 90, [](cairo_t* cr, int w, int h) { paintCloud(cr, w, h, 60); });
  atlas.add(tiles::TREE_LEFT, kLeftWidth, kLeftHeight, paintTreeLeft);
  for (int frame = 0; frame < tiles::LEAVES_FRAMES; ++frame) {
    atlas.add(tiles::LEAVES + std::to_string(frame), kLeftWidth, kLeftHeight,
              [frame](cairo_t* cr, int w, int h) { paintLeaves(cr, w, h, frame); });
  }
  atlas.add(tiles::TREE_RIGHT, kRightWidth, kRightHeight, paintTreeRight);
}

}  // namespace assetgen::art::scenery
