#include <cmath>
#include <numbers>
#include <string>

#include "art/scenery/SceneryParts.h"
#include "core/AssetNames.h"
#include "paint/CairoHandles.h"
#include "paint/Random.h"

namespace assetgen::art::scenery {

namespace {

namespace tiles = tavrin::core::assets::scenery;
constexpr double kPi = std::numbers::pi;
constexpr int kVeilWidth = 600;
constexpr int kVeilHeight = 600;

struct Wisp {
  double y;          // centre line at the left edge
  double rise;       // how far it climbs over the width
  double amplitude;  // of its wave
  double length;     // of one wave, pixels
  double thickness;
};

double wispY(const Wisp& w, double x, double phase) {
  return w.y - w.rise * x / kVeilWidth + w.amplitude * std::sin(2 * kPi * x / w.length + phase);
}

// A veil of blown sand: long streaks that climb and curl, with grains along them. Each frame is
// the same gust a quarter of its roll further on.
void paintSandVeil(cairo_t* cr, int width, int height, int frame) {
  const Wisp wisps[] = {{190, 60, 18, 420, 34},
                        {300, 40, 24, 520, 46},
                        {380, 90, 14, 360, 28},
                        {470, 50, 20, 480, 40},
                        {540, 70, 12, 300, 22}};
  const Rgb sand = Rgb::hex(0xE3A85E);
  const Rgb dust = Rgb::hex(0xF8DDA8);
  const double roll = frame * kPi / 2;
  int index = 0;
  for (const Wisp& w : wisps) {
    const double phase = roll + index * 1.7;
    // Soft body: wide faint strokes under narrower, denser ones.
    const double layers[][2] = {{2.2, 0.09}, {1.4, 0.13}, {0.8, 0.17}, {0.35, 0.2}};
    for (const auto& [share, alpha] : layers) {
      cairo_new_path(cr);
      for (double x = 0; x <= width; x += 6) cairo_line_to(cr, x, wispY(w, x, phase));
      fadedSource(cr, width, index % 2 == 0 ? sand : dust, alpha, 0.3);
      cairo_set_line_width(cr, w.thickness * share * (0.8 + 0.2 * std::sin(roll + index)));
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    }
    ++index;
  }
  // Grains riding the gust, denser in the middle of the veil.
  Random random(101 + frame);
  for (int i = 0; i < 900; ++i) {
    const Wisp& w = wisps[i % 5];
    const double x = random.range(0, width);
    const double spread = w.thickness * random.range(-1.2, 1.2);
    const double y = wispY(w, x, roll + (i % 5) * 1.7) + spread;
    if (y < 2 || y > height - 2) continue;
    const double edge = std::sin(kPi * x / width);
    cairo_arc(cr, x, y, random.range(0.5, 1.5), 0, 2 * kPi);
    setSource(cr, random.next() < 0.5 ? Rgb::hex(0xC98A45) : Rgb::hex(0xFFF4DA),
              edge * edge * random.range(0.25, 0.7));
    cairo_fill(cr);
  }
}

}  // namespace

void addDesertScenery(Atlas& atlas) {
  for (int frame = 0; frame < tiles::SAND_FRAMES; ++frame) {
    atlas.add(tiles::SAND + std::to_string(frame), kVeilWidth, kVeilHeight,
              [frame](cairo_t* cr, int w, int h) { paintSandVeil(cr, w, h, frame); });
  }
}

}  // namespace assetgen::art::scenery
