#include "art/menu/FlagPainter.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>

#include "art/TileMargin.h"
#include "core/AssetNames.h"
#include "paint/CairoHandles.h"
#include "paint/Rgb.h"
#include "paint/Shapes.h"

namespace assetgen::art {

namespace {

namespace names = tavrin::core::assets::menu;

constexpr double kPi = std::numbers::pi;
constexpr double kCorner = 3.0;
// How far the shadow reaches past the flag's sides, and how far it drops below.
constexpr int kShadowReach = 1;
constexpr int kShadowDrop = 1;
// The flag is centred; the tile leaves room for its shadow inside the transparent margin.
constexpr int kTileWidth =
    FlagPainter::kFlagWidth + 2 * (static_cast<int>(kTileMargin) + kShadowReach);
constexpr int kTileHeight =
    FlagPainter::kFlagHeight + 2 * (static_cast<int>(kTileMargin) + kShadowReach + kShadowDrop);
constexpr Rgb kNeutralTop = Rgb::hex(0x9AA4B2);
constexpr Rgb kNeutralBottom = Rgb::hex(0x5F6A79);

// Draws the face of a flag into the box it is given; the frame clips it to the rounded shape.
using FlagFace = std::function<void(cairo_t* cr, const SvgBox& box)>;

void outline(cairo_t* cr, const SvgBox& box, double grow = 0) {
  shapes::roundedRect(cr, box.x - grow, box.y - grow, box.width + 2 * grow, box.height + 2 * grow,
                      kCorner + grow);
}

// A soft shadow a little below the flag, built from a few widening, fading layers; it stays
// clear of the tile's margin.
void dropShadow(cairo_t* cr, const SvgBox& box) {
  const SvgBox lowered{box.x, box.y + kShadowDrop, box.width, box.height};
  for (const auto& [grow, alpha] : {std::pair{1.0 * kShadowReach, 0.12}, {0.6, 0.14}, {0.2, 0.2}}) {
    outline(cr, lowered, grow);
    cairo_set_source_rgba(cr, 0, 0, 0, alpha);
    cairo_fill(cr);
  }
}

// A light sheen over the upper half and a slight shade at the foot, as on a small enamel badge.
void sheen(cairo_t* cr, const SvgBox& box) {
  auto light = linear(0, box.y, 0, box.y + box.height);
  cairo_pattern_add_color_stop_rgba(light.get(), 0, 1, 1, 1, 0.28);
  cairo_pattern_add_color_stop_rgba(light.get(), 0.45, 1, 1, 1, 0.04);
  cairo_pattern_add_color_stop_rgba(light.get(), 0.5, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(light.get(), 1, 0, 0, 0, 0.14);
  useSource(cr, std::move(light));
  outline(cr, box);
  cairo_fill(cr);
}

void edge(cairo_t* cr, const SvgBox& box) {
  outline(cr, box, -0.5);
  cairo_set_line_width(cr, 1.0);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.32);
  cairo_stroke(cr);
}

void paintFramed(cairo_t* cr, int width, int height, const FlagFace& face) {
  const SvgBox box{(width - FlagPainter::kFlagWidth) / 2.0,
                   (height - FlagPainter::kFlagHeight) / 2.0, FlagPainter::kFlagWidth,
                   FlagPainter::kFlagHeight};
  dropShadow(cr, box);
  cairo_save(cr);
  outline(cr, box);
  cairo_clip(cr);
  face(cr, box);
  cairo_restore(cr);
  sheen(cr, box);
  edge(cr, box);
}

// Our flag for a country we cannot name: a grey field with a white globe.
void paintNeutralFace(cairo_t* cr, const SvgBox& box) {
  auto field = linear(0, box.y, 0, box.y + box.height);
  addStop(field.get(), 0, kNeutralTop);
  addStop(field.get(), 1, kNeutralBottom);
  useSource(cr, std::move(field));
  cairo_rectangle(cr, box.x, box.y, box.width, box.height);
  cairo_fill(cr);

  const double cx = box.x + box.width / 2;
  const double cy = box.y + box.height / 2;
  const double r = box.height * 0.36;
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_set_line_width(cr, 1.5);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1.1);
  shapes::ellipse(cr, cx, cy, r * 0.45, r);
  cairo_stroke(cr);
  cairo_move_to(cr, cx - r, cy);
  cairo_line_to(cr, cx + r, cy);
  // The two parallels, where they meet the globe's rim.
  for (double y : {-0.5, 0.5}) {
    const double half = r * std::sqrt(1 - y * y);
    cairo_move_to(cr, cx - half, cy + y * r);
    cairo_line_to(cr, cx + half, cy + y * r);
  }
  cairo_stroke(cr);
}

}  // namespace

void FlagPainter::addAll(Atlas& atlas) const {
  for (const char* code : names::FLAGS) {
    atlas.add(code, kTileWidth, kTileHeight,
              [flags = flags_, code = std::string(code)](cairo_t* cr, int w, int h) {
                paintFramed(cr, w, h,
                            [&](cairo_t* c, const SvgBox& box) { flags->draw(c, code, box); });
              });
  }
  atlas.add(names::UNKNOWN_FLAG, kTileWidth, kTileHeight,
            [](cairo_t* cr, int w, int h) { paintFramed(cr, w, h, paintNeutralFace); });
}

}  // namespace assetgen::art
