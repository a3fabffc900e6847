/*
 * Paints the space theme's tiles: a sky top with nebulae, horizon glow, stars and a ringed planet;
 * a ridge-lined foreground with crystals; a spiral galaxy; a star sprite; and a slanted meteor.
 * Every scatter uses its own fixed seed, so the tiles come out the same on each run. All of
 * paintBottom's layers follow the ridge function, which keeps hills, rim, crystals and specks in
 * register.
 */
#include <cmath>
#include <numbers>

#include "art/backs/Scenery.h"
#include "art/scenery/SceneryParts.h"
#include "core/AssetNames.h"
#include "paint/CairoHandles.h"
#include "paint/Glow.h"
#include "paint/Random.h"
#include "paint/Shapes.h"

namespace assetgen::art::scenery {

namespace {

namespace tiles = tavrin::core::assets::scenery;
constexpr double kPi = std::numbers::pi;
constexpr int kWidth = 1024;
constexpr int kTopHeight = 480;
constexpr int kBottomHeight = 200;

void starField(cairo_t* cr, int width, int height, int count, std::uint32_t seed) {
  Random random(seed);
  const Rgb tints[] = {Rgb::hex(0xFFFFFF), Rgb::hex(0xE6D4FF), Rgb::hex(0xCFE8FF),
                       Rgb::hex(0xFFE6F4)};
  for (int i = 0; i < count; ++i) {
    const double x = random.range(0, width);
    const double y = random.range(0, height);
    const double size = random.next();
    const Rgb& tint = tints[i % 4];
    // Only draws above 0.97 become twinkles; the rest are discs of radius 0.4 to 1.3 whose alpha
    // rises with size.
    if (size > 0.97) {
      twinkle(cr, x, y, 1.6, tint, 0.9);
    } else {
      cairo_arc(cr, x, y, 0.4 + size * 0.9, 0, 2 * kPi);
      setSource(cr, tint, 0.25 + size * 0.55);
      cairo_fill(cr);
    }
  }
}

// A nebula as a cluster of soft coloured lights.
void nebula(cairo_t* cr, double cx, double cy, double size, const Rgb& color, double alpha,
            std::uint32_t seed) {
  Random random(seed);
  // Nine glows spread up to `size` sideways and half of it vertically, and their colour drifts
  // towards pink by 0.06 per glow, up to 0.48.
  for (int i = 0; i < 9; ++i) {
    const double x = cx + random.range(-1, 1) * size;
    const double y = cy + random.range(-0.5, 0.5) * size;
    softGlow(cr, x, y, size * random.range(0.35, 0.8), color.mix(Rgb::hex(0xFF7AD9), i * 0.06),
             alpha * random.range(0.5, 1), 0.3, 0.4);
  }
}

void ringedPlanet(cairo_t* cr, double cx, double cy, double r) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -0.35);
  // The back half of the ring, behind the planet.
  shapes::ellipse(cr, 0, 0, r * 2, r * 0.5);
  setSource(cr, Rgb::hex(0xE7B8FF), 0.35);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
  auto face = radial(-r * 0.4, -r * 0.4, 0, 0, 0, r);
  addStop(face.get(), 0, Rgb::hex(0xFFC6E8));
  addStop(face.get(), 0.6, Rgb::hex(0xB05AC8));
  addStop(face.get(), 1, Rgb::hex(0x4A1670));
  useSource(cr, std::move(face));
  cairo_fill(cr);
  // The front half of the ring crosses the planet.
  cairo_rectangle(cr, -r * 2.2, 0, r * 4.4, r);
  cairo_clip(cr);
  shapes::ellipse(cr, 0, 0, r * 2, r * 0.5);
  setSource(cr, Rgb::hex(0xF4D8FF), 0.75);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The deep sky above the horizon: violet at the top, a magenta glow low down, nebulae, stars.
void paintTop(cairo_t* cr, int width, int height) {
  scenery::skyGradient(cr, width, height,
                       {{0, Rgb::hex(0x0A0420)},
                        {0.45, Rgb::hex(0x1E0A46)},
                        {0.8, Rgb::hex(0x3A1266)},
                        {1, Rgb::hex(0x5A1C7E)}});
  nebula(cr, 150, 300, 170, Rgb::hex(0x7A3CE0), 0.22, 3);
  nebula(cr, 700, 120, 260, Rgb::hex(0x3A5CE0), 0.12, 7);
  nebula(cr, 960, 360, 160, Rgb::hex(0xC040C0), 0.16, 11);
  // The horizon glows where the light of a hidden sun scatters.
  auto dawn = linear(0, height * 0.7, 0, height);
  cairo_pattern_add_color_stop_rgba(dawn.get(), 0, 0.9, 0.35, 0.85, 0);
  cairo_pattern_add_color_stop_rgba(dawn.get(), 1, 0.95, 0.45, 0.9, 0.35);
  useSource(cr, std::move(dawn));
  cairo_rectangle(cr, 0, 0, width, height);
  cairo_fill(cr);
  starField(cr, width, height, 420, 21);
  ringedPlanet(cr, 376, 378, 22);
}

// Three sines on a base of 44 keep the ridge between 16 and 72 px down from the tile's top.
double ridge(double x) {
  return 44 + 14 * std::sin(x / 97.0 + 0.8) + 9 * std::sin(x / 41.0 + 2.1) + 5 * std::sin(x / 13.0);
}

// The crystal is a triangle whose base is 0.24 of its height wide, with its tip shifted by `lean`
// and the light coming from the left.
void crystal(cairo_t* cr, double x, double base, double height, double lean) {
  cairo_move_to(cr, x - height * 0.12, base);
  cairo_line_to(cr, x + lean, base - height);
  cairo_line_to(cr, x + height * 0.12, base);
  cairo_close_path(cr);
  auto lit = linear(x - height * 0.12, 0, x + height * 0.12, 0);
  addStop(lit.get(), 0, Rgb::hex(0xF0A8FF));
  addStop(lit.get(), 1, Rgb::hex(0x5A1E8A));
  useSource(cr, std::move(lit));
  cairo_fill(cr);
}

// The foreground: a dark alien ridge with a rim of light and a few glowing crystals.
void paintBottom(cairo_t* cr, int width, int height) {
  // Far hills, half lost in the glow.
  cairo_move_to(cr, 0, height);
  // The far hills reuse the ridge, stretched by sampling x * 0.6 + 300 and lifted 26 px, so they
  // differ from the near ridge yet show above it.
  for (double x = 0; x <= width; x += 4) cairo_line_to(cr, x, ridge(x * 0.6 + 300) - 26);
  cairo_line_to(cr, width, height);
  cairo_close_path(cr);
  setSource(cr, Rgb::hex(0x3C1660), 0.85);
  cairo_fill(cr);

  cairo_new_path(cr);
  cairo_move_to(cr, 0, height);
  for (double x = 0; x <= width; x += 3) cairo_line_to(cr, x, ridge(x));
  cairo_line_to(cr, width, height);
  cairo_close_path(cr);
  auto ground = linear(0, 20, 0, height);
  addStop(ground.get(), 0, Rgb::hex(0x2A0E48));
  addStop(ground.get(), 1, Rgb::hex(0x0C0418));
  useSource(cr, std::move(ground));
  cairo_fill(cr);
  cairo_new_path(cr);
  for (double x = 0; x <= width; x += 3) cairo_line_to(cr, x, ridge(x) + 1.5);
  setSource(cr, Rgb::hex(0xE58CFF), 0.7);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);

  const double crystals[][3] = {{30, 70, -6}, {52, 46, 5}, {995, 64, 4}, {972, 40, -5}};
  for (const auto& [x, h, lean] : crystals) {
    // Each crystal's glow centre is 20 px below the ridge and its base 26 px below, so both sit in
    // the ground.
    softGlow(cr, x, ridge(x) + 20, h * 0.9, Rgb::hex(0xD070FF), 0.35);
    crystal(cr, x, ridge(x) + 26, h, lean);
  }
  Random random(31);
  for (int i = 0; i < 60; ++i) {
    const double x = random.range(0, width);
    // The offset from the ridge runs from 18 to height - ridge - 4, so specks lie between 18 px
    // under the surface and 4 px above the tile's bottom.
    const double y = ridge(x) + random.range(18, height - ridge(x) - 4);
    cairo_arc(cr, x, y, random.range(0.8, 1.8), 0, 2 * kPi);
    setSource(cr, Rgb::hex(0x9AF0FF), random.range(0.2, 0.5));
    cairo_fill(cr);
  }
}

// A face-on spiral galaxy: a warm core and two arms of soft star clouds.
void paintGalaxy(cairo_t* cr, int width, int height) {
  const double cx = width / 2.0;
  const double cy = height / 2.0;
  const double reach = width * 0.46;
  softGlow(cr, cx, cy, reach, Rgb::hex(0x8A6AE8), 0.35, 0.3, 0.35);
  Random random(41);
  for (int arm = 0; arm < 2; ++arm) {
    for (int i = 0; i < 160; ++i) {
      // Each arm starts half a turn from the other and winds 1.6 turns as t grows. Its radius goes
      // from 0.1 to 0.95 of reach, about 10 to 96 px in the 220 px tile, while its glows shrink
      // and fade.
      const double t = i / 160.0;
      const double angle = arm * kPi + t * 3.2 * kPi + random.range(-0.2, 0.2);
      const double r = reach * (0.1 + 0.85 * t) + random.range(-5, 5);
      const double x = cx + std::cos(angle) * r;
      const double y = cy + std::sin(angle) * r;
      const Rgb color = Rgb::hex(0xB8D8FF).mix(Rgb::hex(0xF2A8FF), t);
      softGlow(cr, x, y, 10 * (1.2 - t), color, 0.22 * (1.1 - t), 0.3, 0.4);
      if (i % 3 == 0) {
        cairo_arc(cr, x + random.range(-4, 4), y + random.range(-4, 4), random.range(0.5, 1.3), 0,
                  2 * kPi);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.8 * (1 - t * 0.6));
        cairo_fill(cr);
      }
    }
  }
  softGlow(cr, cx, cy, reach * 0.3, Rgb::hex(0xFFF0DA), 0.95, 0.25, 0.5);
}

void paintStar(cairo_t* cr, int width, int height) {
  const double c = width / 2.0;
  softGlow(cr, c, height / 2.0, c, Rgb::hex(0xE8C8FF), 0.6, 0.2, 0.3);
  shapes::sparkle(cr, c, height / 2.0, c * 0.95, 0.12);
  setSource(cr, Rgb::hex(0xFFF6FF));
  cairo_fill(cr);
  cairo_arc(cr, c, height / 2.0, c * 0.16, 0, 2 * kPi);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
}

// Drawn slanted already: it flies down to the left at 30 degrees, its tail up to the right.
void paintMeteor(cairo_t* cr, int width, int height) {
  const double headX = 26;
  const double headY = height - 26;
  const double dx = std::cos(kPi / 6);
  const double dy = -std::sin(kPi / 6);
  // The tail runs until it would leave the tile at the right or top, less 6 px: in the 200 by 120
  // tile that is min(200.9, 188) - 6 = 182.
  const double length = std::min((width - headX) / dx, headY / -dy) - 6;
  const double nx = -dy;  // across the tail
  const double ny = dx;
  // The tail is a triangle 14 px wide at the head along the normal (0.5, 0.87), narrowing to a
  // point at its far end, where the gradient reaches alpha zero.
  cairo_move_to(cr, headX + nx * 7, headY + ny * 7);
  cairo_line_to(cr, headX + dx * length, headY + dy * length);
  cairo_line_to(cr, headX - nx * 7, headY - ny * 7);
  cairo_close_path(cr);
  auto tail = linear(headX, headY, headX + dx * length, headY + dy * length);
  cairo_pattern_add_color_stop_rgba(tail.get(), 0, 1, 1, 1, 0.95);
  cairo_pattern_add_color_stop_rgba(tail.get(), 0.25, 0.6, 0.9, 1, 0.6);
  cairo_pattern_add_color_stop_rgba(tail.get(), 1, 0.8, 0.5, 1, 0);
  useSource(cr, std::move(tail));
  cairo_fill(cr);
  softGlow(cr, headX, headY, 22, Rgb::hex(0xBFF0FF), 0.8, 0.3, 0.45);
  cairo_arc(cr, headX, headY, 5, 0, 2 * kPi);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
}

}  // namespace

void addSpaceScenery(Atlas& atlas) {
  atlas.add(tiles::TOP, kWidth, kTopHeight, paintTop);
  atlas.add(tiles::GALAXY, 220, 220, paintGalaxy);
  atlas.add(tiles::STAR, 48, 48, paintStar);
  atlas.add(tiles::METEOR, 200, 120, paintMeteor);
  atlas.add(tiles::BOTTOM, kWidth, kBottomHeight, paintBottom);
}

}  // namespace assetgen::art::scenery
