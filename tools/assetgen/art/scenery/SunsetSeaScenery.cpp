#include <cmath>
#include <numbers>

#include "art/scenery/SceneryParts.h"
#include "core/AssetNames.h"
#include "paint/CairoHandles.h"
#include "paint/Shapes.h"

namespace assetgen::art::scenery {

namespace {

namespace tiles = tavrin::core::assets::scenery;
constexpr double kPi = std::numbers::pi;
constexpr int kBoatWidth = 240;
constexpr int kBoatHeight = 220;
constexpr double kWaterLine = 168;  // in the tile

// One rocking pose: the boat tilted by `tilt` radians about its waterline, lifted by `lift`.
struct Pose {
  double tilt;
  double lift;
  double ripple;  // phase of the water round the hull
};

void hull(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, -92, -20);
  cairo_line_to(cr, 96, -24);
  cairo_curve_to(cr, 84, 2, 64, 10, 40, 12);
  cairo_line_to(cr, -58, 12);
  cairo_curve_to(cr, -76, 6, -86, -6, -92, -20);
  cairo_close_path(cr);
  auto wood = linear(0, -24, 0, 12);
  addStop(wood.get(), 0, Rgb::hex(0x8A3B22));
  addStop(wood.get(), 0.35, Rgb::hex(0x6A2718));
  addStop(wood.get(), 1, Rgb::hex(0x3A1210));
  useSource(cr, std::move(wood));
  cairo_fill(cr);
  // The gunwale catches the low sun.
  cairo_move_to(cr, -92, -20);
  cairo_line_to(cr, 96, -24);
  setSource(cr, Rgb::hex(0xFFC27A), 0.9);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  for (double x : {-40.0, 10.0, 60.0}) {
    cairo_arc(cr, x, -8, 3.2, 0, 2 * kPi);
    setSource(cr, Rgb::hex(0xFFD9A0), 0.8);
    cairo_fill(cr);
  }
}

void sails(cairo_t* cr) {
  // Mast and boom.
  cairo_rectangle(cr, 4, -150, 5, 128);
  setSource(cr, Rgb::hex(0x4A1C14));
  cairo_fill(cr);
  // Mainsail, lit from the left by the sun.
  cairo_move_to(cr, 0, -146);
  cairo_curve_to(cr, -30, -100, -56, -60, -70, -30);
  cairo_line_to(cr, 0, -30);
  cairo_close_path(cr);
  auto main = linear(-70, 0, 0, 0);
  addStop(main.get(), 0, Rgb::hex(0xFFE8C8));
  addStop(main.get(), 1, Rgb::hex(0xF2A57E));
  useSource(cr, std::move(main));
  cairo_fill(cr);
  // Jib.
  cairo_move_to(cr, 13, -134);
  cairo_curve_to(cr, 40, -96, 66, -62, 84, -32);
  cairo_line_to(cr, 13, -32);
  cairo_close_path(cr);
  auto jib = linear(13, 0, 84, 0);
  addStop(jib.get(), 0, Rgb::hex(0xE8866A));
  addStop(jib.get(), 1, Rgb::hex(0xC8506A));
  useSource(cr, std::move(jib));
  cairo_fill(cr);
  // Pennant.
  cairo_move_to(cr, 9, -150);
  cairo_line_to(cr, 34, -144);
  cairo_line_to(cr, 9, -138);
  cairo_close_path(cr);
  setSource(cr, Rgb::hex(0xFFD24A));
  cairo_fill(cr);
}

// Glints and a broken reflection on the water round the hull.
void water(cairo_t* cr, int width, double phase) {
  for (int i = 0; i < 5; ++i) {
    const double y = kWaterLine + 8 + i * 9;
    const double half = 100 - i * 14;
    const double shift = 10 * std::sin(phase + i * 1.3);
    shapes::ellipse(cr, width / 2.0 + shift, y, half, 2.2);
    setSource(cr, i % 2 == 0 ? Rgb::hex(0x5A1E30) : Rgb::hex(0xFFD08A), 0.35 - i * 0.05);
    cairo_fill(cr);
  }
}

void paintBoat(cairo_t* cr, int width, int, const Pose& pose) {
  water(cr, width, pose.ripple);
  cairo_save(cr);
  cairo_translate(cr, width / 2.0, kWaterLine - pose.lift);
  cairo_rotate(cr, pose.tilt);
  sails(cr);
  hull(cr);
  cairo_restore(cr);
  // The foam where the hull meets the sea.
  shapes::ellipse(cr, width / 2.0 + 4, kWaterLine + 12, 92, 3.5);
  setSource(cr, Rgb::hex(0xFFE6C0), 0.55);
  cairo_fill(cr);
}

}  // namespace

void addSunsetSeaScenery(Atlas& atlas) {
  const Pose poses[] = {{-0.06, 0, 0}, {0.05, 3, kPi}};
  const char* names[] = {tiles::BOAT0, tiles::BOAT1};
  for (int i = 0; i < 2; ++i) {
    atlas.add(names[i], kBoatWidth, kBoatHeight,
              [pose = poses[i]](cairo_t* cr, int w, int h) { paintBoat(cr, w, h, pose); });
  }
}

}  // namespace assetgen::art::scenery
