/*
 * Builds the underwater theme's tiles: animated surface and seabed strips, two fish, and two
 * pictures of light shafts. Each frame index maps to a phase over one full cycle, so the
 * sine-driven motion loops from the last frame back to the first. Every painter makes a fresh
 * Random with a fixed seed on each call, so each frame draws from the same seeded sequence. Only
 * the phase terms move the grass, glints and bubbles.
 */
#include <cmath>
#include <numbers>
#include <string>

#include "art/scenery/SceneryParts.h"
#include "core/AssetNames.h"
#include "paint/CairoHandles.h"
#include "paint/Random.h"
#include "paint/Shapes.h"

namespace assetgen::art::scenery {

namespace {

namespace tiles = tavrin::core::assets::scenery;
constexpr double kPi = std::numbers::pi;
constexpr int kWidth = 1024;
constexpr int kUpHeight = 90;
constexpr int kDownHeight = 110;
constexpr int kRaysHeight = 440;

// Frame 0 gives phase 0, and frame WAVE_FRAMES would give 2π again, so every sine of this phase
// repeats without a jump.
double cycle(int frame) { return 2 * kPi * frame / tiles::WAVE_FRAMES; }

// The lower edge of the water's surface seen from below; it rolls one wave length per cycle.
double surface(double x, double phase) {
  // Stays within 46 ± 15, so between 31 and 61. As the phase rises, the 60-unit wave moves right
  // while the 23-unit ripple moves left at twice the rate.
  return 46 + 10 * std::sin(x / 60.0 - phase) + 5 * std::sin(x / 23.0 + phase * 2);
}

void paintSurface(cairo_t* cr, int width, int, int frame) {
  const double phase = cycle(frame);
  // Fills the band between the tile's top edge and the wavy line, closing back along y 0.
  cairo_move_to(cr, 0, 0);
  for (double x = 0; x <= width; x += 4) cairo_line_to(cr, x, surface(x, phase));
  cairo_line_to(cr, width, 0);
  cairo_close_path(cr);
  // Light fades to faint by y 64, just below the lowest the edge reaches (61).
  auto light = linear(0, 0, 0, 64);
  cairo_pattern_add_color_stop_rgba(light.get(), 0, 0.86, 1, 1, 0.85);
  cairo_pattern_add_color_stop_rgba(light.get(), 1, 0.6, 0.95, 1, 0.35);
  useSource(cr, std::move(light));
  cairo_fill(cr);
  // Bright crests along the edge, and the net of light that the waves throw.
  cairo_new_path(cr);
  for (double x = 0; x <= width; x += 4) cairo_line_to(cr, x, surface(x, phase));
  cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // Each glint draws five values. Drawing more or fewer per iteration would shift every later
  // glint and the whole pattern.
  Random random(7);
  for (int i = 0; i < 70; ++i) {
    const double x = random.range(0, width);
    const double drift = 8 * std::sin(phase + i);
    shapes::ellipse(cr, x + drift, random.range(8, 40), random.range(10, 26), random.range(2, 4));
    cairo_set_source_rgba(cr, 1, 1, 1, random.range(0.15, 0.4));
    cairo_fill(cr);
  }
}

// Sea grass along the bottom, swinging once to and fro over the cycle, on a rippled sand bank.
void paintSeabed(cairo_t* cr, int width, int height, int frame) {
  const double phase = cycle(frame);
  Random random(13);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 90; ++i) {
    const double x = random.range(0, width);
    const double tall = random.range(30, 80);
    // The lag staggers the blades so they don't swing in step.
    const double lag = random.range(0, 1.2);
    const Rgb color = i % 3 == 0 ? Rgb::hex(0x2A9A6A) : Rgb::hex(0x1E7A5A);
    cairo_new_path(cr);
    for (int s = 0; s <= 12; ++s) {
      const double t = s / 12.0;
      // At t 0 the blade roots at height - 14 without sway. At t 1 its tip is `tall` units higher
      // and shifted by 12·sin(phase − lag), and the t² term keeps the base still.
      cairo_line_to(cr, x + 12 * t * t * std::sin(phase - lag), height - 14 - tall * t);
    }
    setSource(cr, color, 0.9);
    cairo_set_line_width(cr, random.range(3, 6));
    cairo_stroke(cr);
  }
  // Drawn after the grass, so the bank (top near height - 22 ± 7) covers the blade roots at height
  // - 14. Its 70-unit swell stands still, and only the 17-unit ripple moves.
  cairo_move_to(cr, 0, height);
  for (double x = 0; x <= width; x += 4) {
    cairo_line_to(cr, x, height - 22 + 5 * std::sin(x / 70.0) + 2 * std::sin(x / 17.0 - phase));
  }
  cairo_line_to(cr, width, height);
  cairo_close_path(cr);
  auto sand = linear(0, height - 30, 0, height);
  addStop(sand.get(), 0, Rgb::hex(0xE8D49A));
  addStop(sand.get(), 1, Rgb::hex(0x9A8A5A));
  useSource(cr, std::move(sand));
  cairo_fill(cr);
  // Bubbles rise from the grass, a little higher in each frame.
  Random bubbles(29);
  for (int i = 0; i < 14; ++i) {
    const double x = bubbles.range(0, width);
    // Each bubble climbs 14 units per frame and wraps within 90. For example, a start of 50 at
    // frame 3 gives fmod(92, 90) = 2, so y = height - 22.
    const double y = height - 20 - std::fmod(bubbles.range(0, 80) + frame * 14, 90);
    cairo_arc(cr, x + 2 * std::sin(phase + i), y, bubbles.range(2, 4), 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0.9, 1, 1, 0.7);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
}

void fishBody(cairo_t* cr, double length, double depth, const Rgb& back, const Rgb& belly,
              const Rgb& stripe) {
  // Drawn facing right with its nose at x = length / 2.
  const double half = length / 2;
  cairo_move_to(cr, half, 0);
  // The two curves join at -0.62·half, and the tail, from -0.55·half to -half, overlaps that
  // joint.
  cairo_curve_to(cr, half * 0.6, -depth, -half * 0.4, -depth, -half * 0.62, 0);
  cairo_curve_to(cr, -half * 0.4, depth, half * 0.6, depth, half, 0);
  cairo_close_path(cr);
  auto skin = linear(0, -depth, 0, depth);
  addStop(skin.get(), 0, back);
  addStop(skin.get(), 1, belly);
  useSource(cr, std::move(skin));
  cairo_fill(cr);
  // Tail.
  cairo_move_to(cr, -half * 0.55, 0);
  cairo_line_to(cr, -half, -depth * 0.8);
  cairo_line_to(cr, -half * 0.86, 0);
  cairo_line_to(cr, -half, depth * 0.8);
  cairo_close_path(cr);
  setSource(cr, back);
  cairo_fill(cr);
  // A white band, edged dark, and the eye.
  cairo_save(cr);
  cairo_move_to(cr, half, 0);
  cairo_curve_to(cr, half * 0.6, -depth, -half * 0.4, -depth, -half * 0.62, 0);
  cairo_curve_to(cr, -half * 0.4, depth, half * 0.6, depth, half, 0);
  cairo_clip(cr);
  cairo_rectangle(cr, half * 0.08, -depth, half * 0.2, depth * 2);
  setSource(cr, stripe);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_arc(cr, half * 0.62, -depth * 0.2, depth * 0.16, 0, 2 * kPi);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
  cairo_arc(cr, half * 0.64, -depth * 0.2, depth * 0.08, 0, 2 * kPi);
  cairo_set_source_rgb(cr, 0.05, 0.05, 0.1);
  cairo_fill(cr);
}

// Length leaves 3 units on each side. FISH0 at 90 x 50 gets length 84 and depth 21, the
// control-point offset above and below the midline.
void paintFish(cairo_t* cr, int width, int height, bool facingRight, const Rgb& back,
               const Rgb& belly, const Rgb& stripe) {
  cairo_save(cr);
  cairo_translate(cr, width / 2.0, height / 2.0);
  // Mirroring after the translate flips about the tile centre, so the fish stays in place.
  if (!facingRight) cairo_scale(cr, -1, 1);
  fishBody(cr, width - 6, height * 0.42, back, belly, stripe);
  cairo_restore(cr);
}

// Shafts of light from the surface; the two pictures fall at different places.
void paintRays(cairo_t* cr, int width, int height, int set) {
  // Seed 53 + set gives each picture its own layout.
  Random random(53 + set);
  for (int i = 0; i < 6; ++i) {
    // Each of the six shafts starts near the middle of its sixth of the width (about 85 for shaft
    // 0 at width 1024), jittered by up to 50.
    const double x = (i + 0.5) * width / 6.0 + random.range(-50, 50);
    const double top = random.range(18, 50);
    const double lean = random.range(60, 160);
    const double spread = random.range(50, 110);
    cairo_new_path(cr);
    cairo_move_to(cr, x - top, 0);
    cairo_line_to(cr, x + top, 0);
    // The bottom edge is moved right by `lean` and widened by `spread`, so each shaft slants right
    // and broadens downward.
    cairo_line_to(cr, x + top + lean + spread, height);
    cairo_line_to(cr, x - top + lean, height);
    cairo_close_path(cr);
    auto fade = linear(0, 0, 0, height);
    cairo_pattern_add_color_stop_rgba(fade.get(), 0, 0.9, 1, 1, random.range(0.18, 0.28));
    cairo_pattern_add_color_stop_rgba(fade.get(), 1, 0.9, 1, 1, 0);
    useSource(cr, std::move(fade));
    cairo_fill(cr);
  }
}

}  // namespace

void addUnderwaterScenery(Atlas& atlas) {
  // Each frame index yields one surface and one seabed tile, named by appending the frame number.
  for (int frame = 0; frame < tiles::WAVE_FRAMES; ++frame) {
    atlas.add(tiles::WAVES_UP + std::to_string(frame), kWidth, kUpHeight,
              [frame](cairo_t* cr, int w, int h) { paintSurface(cr, w, h, frame); });
    atlas.add(tiles::WAVES_DOWN + std::to_string(frame), kWidth, kDownHeight,
              [frame](cairo_t* cr, int w, int h) { paintSeabed(cr, w, h, frame); });
  }
  atlas.add(tiles::FISH0, 90, 50, [](cairo_t* cr, int w, int h) {
    paintFish(cr, w, h, true, Rgb::hex(0xFF7A1A), Rgb::hex(0xFFD07A), Rgb::hex(0xFFFFFF));
  });
  atlas.add(tiles::FISH1, 110, 64, [](cairo_t* cr, int w, int h) {
    paintFish(cr, w, h, false, Rgb::hex(0x3A58D8), Rgb::hex(0xFFE24A), Rgb::hex(0x1A1A40));
  });
  const char* rays[] = {tiles::RAYS0, tiles::RAYS1};
  for (int set = 0; set < 2; ++set) {
    atlas.add(rays[set], kWidth, kRaysHeight,
              [set](cairo_t* cr, int w, int h) { paintRays(cr, w, h, set); });
  }
}

}  // namespace assetgen::art::scenery
