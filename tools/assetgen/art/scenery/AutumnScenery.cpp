/*
 * Paints the autumn theme's tiles: a tree with trunk, boughs, crown and fallen leaves, two
 * same-sized foliage overlays for gusts, and a maple leaf in LEAF_FRAMES frames. The crown and
 * both gusts scatter clumps over the five kCrown ellipses through leafClumps, so the overlays line
 * up with the tree. Each scatter uses a fixed seed, so every run paints the same tiles.
 */
#include <cmath>
#include <numbers>
#include <vector>

#include "art/scenery/SceneryParts.h"
#include "core/AssetNames.h"
#include "paint/CairoHandles.h"
#include "paint/Random.h"

namespace assetgen::art::scenery {

namespace {

namespace tiles = tavrin::core::assets::scenery;
constexpr double kPi = std::numbers::pi;
constexpr int kTreeWidth = 360;
constexpr int kTreeHeight = 300;

// The crown as overlapping ellipses: (x, y, rx, ry) in the tile.
constexpr double kCrown[][4] = {{70, 130, 100, 70},
                                {190, 110, 95, 60},
                                {265, 160, 75, 50},
                                {130, 72, 85, 50},
                                {30, 185, 70, 55}};

// Clumps of leaves scattered over the crown, lighter on top where the sun falls.
void leafClumps(cairo_t* cr, std::uint32_t seed, int count, const std::vector<Rgb>& colors,
                double alpha, double radius) {
  Random random(seed);
  for (int i = 0; i < count; ++i) {
    // Clump i lands in ellipse i % 5, so a count of 160 puts 32 clumps in each.
    const auto& [cx, cy, rx, ry] = kCrown[i % 5];
    const double a = random.range(0, 2 * kPi);
    // The square root pushes the reach towards the rim, so clumps don't crowd each ellipse's
    // centre.
    const double d = std::sqrt(random.next());
    const double x = cx + std::cos(a) * rx * d;
    const double y = cy + std::sin(a) * ry * d;
    const double r = radius * random.range(0.6, 1.2);
    // A darker disc at half alpha, 0.2 r lower, goes under each clump as its shadow.
    cairo_arc(cr, x, y + r * 0.2, r, 0, 2 * kPi);
    setSource(cr, Rgb::hex(0x7A2A10), alpha * 0.5);
    cairo_fill(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    setSource(cr, colors[i % colors.size()], alpha);
    cairo_fill(cr);
  }
}

// Width is unused: the shapes sit at fixed coordinates in the 360 by 300 tile, and only the ground
// line comes from `height`.
void paintTree(cairo_t* cr, int, int height) {
  // Trunk and boughs.
  cairo_move_to(cr, 40, height);
  cairo_curve_to(cr, 70, 240, 60, 200, 90, 150);
  cairo_line_to(cr, 118, 150);
  cairo_curve_to(cr, 100, 210, 120, 250, 140, height);
  cairo_close_path(cr);
  auto bark = linear(40, 0, 140, 0);
  addStop(bark.get(), 0, Rgb::hex(0x3A2014));
  addStop(bark.get(), 0.6, Rgb::hex(0x6A4028));
  addStop(bark.get(), 1, Rgb::hex(0x442616));
  useSource(cr, std::move(bark));
  cairo_fill(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const double boughs[][5] = {
      {100, 160, 200, 100, 9}, {96, 170, 20, 120, 8}, {104, 156, 150, 60, 6}};
  for (const auto& [x0, y0, x1, y1, w] : boughs) {
    cairo_move_to(cr, x0, y0);
    // The first control point lies midway along x and 10 above the start, and the second lies at
    // the end's x and halfway in y.
    cairo_curve_to(cr, (x0 + x1) / 2, y0 - 10, x1, (y0 + y1) / 2, x1, y1);
    setSource(cr, Rgb::hex(0x4A2A18));
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
  }
  // The crown: a shaded mass under clumps of leaves.
  for (const auto& [cx, cy, rx, ry] : kCrown) {
    // The ellipse is made as a unit circle under the scale. Cairo keeps the path in device space,
    // so restoring before the fill keeps its shape. At 0.9 of the kCrown radii, edge clumps
    // overhang the mass.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx * 0.9, ry * 0.9);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    setSource(cr, Rgb::hex(0xA8361C), 0.95);
    cairo_fill(cr);
  }
  leafClumps(cr, 5, 160,
             {Rgb::hex(0xC8401E), Rgb::hex(0xE0641E), Rgb::hex(0xB8321E), Rgb::hex(0xF0902A)}, 0.95,
             16);
  // Fallen leaves round the foot.
  Random random(9);
  // Forty fallen leaves lie across the first 220 px, 2 to 14 px above the bottom, alternating two
  // colours.
  for (int i = 0; i < 40; ++i) {
    const double x = random.range(0, 220);
    cairo_arc(cr, x, height - random.range(2, 14), random.range(3, 6), 0, 2 * kPi);
    setSource(cr, i % 2 ? Rgb::hex(0xE8702A) : Rgb::hex(0xC8401E), 0.85);
    cairo_fill(cr);
  }
}

// Two gusts: sunlit leaves turned up in different parts of the crown.
void paintFoliage(cairo_t* cr, int, int, int gust) {
  // Seeds step with the gust (61 and 83 for gust 0, 68 and 88 for gust 1), so each gust turns up
  // different clumps.
  leafClumps(cr, 61 + gust * 7, 46, {Rgb::hex(0xFFB43A), Rgb::hex(0xF7D04A), Rgb::hex(0xF08A2A)},
             0.9, 9);
  leafClumps(cr, 83 + gust * 5, 24, {Rgb::hex(0xD8461E), Rgb::hex(0xA8281A)}, 0.9, 8);
}

// A maple leaf: frame 0 shows its face, frame 1 its edge as it turns.
void paintLeaf(cairo_t* cr, int width, int height, int frame) {
  cairo_save(cr);
  cairo_translate(cr, width / 2.0, height / 2.0);
  // Frame 1 is turned the other way and squashed to 0.45 of its width, showing the leaf edge-on.
  cairo_rotate(cr, frame == 0 ? 0.3 : -0.5);
  cairo_scale(cr, frame == 0 ? 1 : 0.45, 1);
  const double r = width * 0.42;
  cairo_new_path(cr);
  // Eleven points, a tenth of a turn apart, alternate between r and 0.45 r to give five lobes;
  // points 0 and 10 coincide at the top. For a 40 px tile, r is 16.8.
  for (int i = 0; i <= 10; ++i) {
    const double a = -kPi / 2 + i * kPi / 5;
    const double reach = i % 2 == 0 ? r : r * 0.45;
    cairo_line_to(cr, std::cos(a) * reach, std::sin(a) * reach * 0.95);
  }
  cairo_close_path(cr);
  auto face = radial(0, 0, 0, 0, 0, r);
  addStop(face.get(), 0, frame == 0 ? Rgb::hex(0xFFB43A) : Rgb::hex(0xE06A20));
  addStop(face.get(), 1, frame == 0 ? Rgb::hex(0xD8401E) : Rgb::hex(0x9A2816));
  useSource(cr, std::move(face));
  cairo_fill_preserve(cr);
  setSource(cr, Rgb::hex(0x7A2010), 0.7);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_move_to(cr, 0, r * 0.95);
  cairo_line_to(cr, 0, -r * 0.6);
  setSource(cr, Rgb::hex(0x7A2A10), 0.8);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace

void addAutumnScenery(Atlas& atlas) {
  atlas.add(tiles::TREE, kTreeWidth, kTreeHeight, paintTree);
  const char* gusts[] = {tiles::TREE_LEAVES0, tiles::TREE_LEAVES1};
  for (int gust = 0; gust < 2; ++gust) {
    atlas.add(gusts[gust], kTreeWidth, kTreeHeight,
              [gust](cairo_t* cr, int w, int h) { paintFoliage(cr, w, h, gust); });
  }
  for (int frame = 0; frame < tiles::LEAF_FRAMES; ++frame) {
    atlas.add(tiles::LEAF + std::to_string(frame), 40, 40,
              [frame](cairo_t* cr, int w, int h) { paintLeaf(cr, w, h, frame); });
  }
}

}  // namespace assetgen::art::scenery
