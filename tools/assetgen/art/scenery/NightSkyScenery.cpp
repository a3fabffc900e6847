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
constexpr int kStarsWidth = 1024;
constexpr int kStarsHeight = 420;
// The background's moon, which no star may cover.
constexpr double kMoonX = 62;
constexpr double kMoonY = 66;
constexpr double kMoonClear = 64;

// One of two star layers: each holds its own stars, so that a cross-fade makes some appear and
// others fade out, as stars twinkle.
void paintStars(cairo_t* cr, int width, int height, int layer) {
  Random random(71 + layer * 13);
  const Rgb tints[] = {Rgb::hex(0xFFFFFF), Rgb::hex(0xFFF4D0), Rgb::hex(0xD6E4FF)};
  for (int i = 0; i < 140; ++i) {
    const double x = random.range(0, width);
    const double y = random.range(0, height * random.range(0.6, 1));
    const double size = random.next();
    if (std::hypot(x - kMoonX, y - kMoonY) < kMoonClear) continue;
    // Fewer and fainter stars low down, where the sky is lighter.
    const double fade = 1 - 0.6 * y / height;
    if (size > 0.93) {
      twinkle(cr, x, y, 1.8, tints[i % 3], fade);
    } else {
      cairo_arc(cr, x, y, 0.6 + size, 0, 2 * kPi);
      setSource(cr, tints[i % 3], fade * (0.45 + size * 0.5));
      cairo_fill(cr);
    }
  }
}

// A long night cloud, lit on top by the moon.
void paintCloud(cairo_t* cr, int width, int height) {
  cloud(cr, width * 0.36, height * 0.6, 62, 0.55, Rgb::hex(0x3A4A8A));
  cloud(cr, width * 0.64, height * 0.62, 54, 0.5, Rgb::hex(0x3A4A8A));
  auto rim = linear(0, 0, 0, height);
  cairo_pattern_add_color_stop_rgba(rim.get(), 0, 0.75, 0.82, 1, 0.0);
  cairo_pattern_add_color_stop_rgba(rim.get(), 0.5, 0.22, 0.3, 0.6, 0.25);
  cairo_pattern_add_color_stop_rgba(rim.get(), 1, 0.1, 0.14, 0.36, 0.3);
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  useSource(cr, std::move(rim));
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

}  // namespace

void addNightSkyScenery(Atlas& atlas) {
  const char* layers[] = {tiles::STARS0, tiles::STARS1};
  for (int layer = 0; layer < 2; ++layer) {
    atlas.add(layers[layer], kStarsWidth, kStarsHeight,
              [layer](cairo_t* cr, int w, int h) { paintStars(cr, w, h, layer); });
  }
  atlas.add(tiles::CLOUD, 360, 140, paintCloud);
}

}  // namespace assetgen::art::scenery
