/*
 * Paints the menu's glossy button tiles. paintButton derives one Body from the tile size, keeping
 * room for the glow and the tile margin. Each stage then draws from that Body in order: glow and
 * contact shadow, then dark edge, white rim, lit face, optional picture and gloss, then pictogram
 * and badge on top. operator() packs the icon set, look and picture into a TilePainter, and add
 * hands it to an atlas as a square tile.
 */
#include "art/menu/ButtonPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/TileMargin.h"
#include "paint/CairoHandles.h"
#include "paint/Glow.h"
#include "paint/Shapes.h"

namespace assetgen::art {

namespace {

constexpr double kPi = std::numbers::pi;
// Room around the body for its glow and shadow, as a share of the tile's smaller side.
constexpr double kGlowRoom = 0.09;
constexpr Rgb kWhite{1, 1, 1};
constexpr Rgb kInk = Rgb::hex(0x2A0B45);

struct Body {
  double cx;
  double cy;
  double halfWidth;
  double halfHeight;
  double radius;  // corner radius; equal to the half sides for a disc
};

// Insetting shrinks every side and the corner radius by the same amount, clamped at zero, so inner
// outlines stay concentric with the outer one.
void outline(cairo_t* cr, const Body& b, double inset = 0) {
  shapes::roundedRect(cr, b.cx - b.halfWidth + inset, b.cy - b.halfHeight + inset,
                      2 * (b.halfWidth - inset), 2 * (b.halfHeight - inset),
                      std::max(0.0, b.radius - inset));
}

void glowAndShadow(cairo_t* cr, const Body& b, const Rgb& color) {
  const double reach = std::max(b.halfWidth, b.halfHeight);
  cairo_save(cr);
  cairo_translate(cr, b.cx, b.cy);
  // The glow is drawn round, with a radius taken from the longer half side, and squashed here to
  // the body's proportions, so a wide button gets an oval glow.
  cairo_scale(cr, b.halfWidth / reach, b.halfHeight / reach);
  softGlow(cr, 0, 0, reach * 1.12, color.lighter(0.45), 0.85, 0.8, 0.6);
  cairo_restore(cr);

  cairo_save(cr);
  // The contact shadow is a disc of 0.95 half width, flattened to 22% and centred 90% down the
  // half height. It fades from 45% black to clear.
  cairo_translate(cr, b.cx, b.cy + b.halfHeight * 0.9);
  cairo_scale(cr, 1.0, 0.22);
  auto shade = radial(0, 0, 0, 0, 0, b.halfWidth * 0.95);
  cairo_pattern_add_color_stop_rgba(shade.get(), 0, 0, 0, 0, 0.45);
  cairo_pattern_add_color_stop_rgba(shade.get(), 1, 0, 0, 0, 0);
  useSource(cr, std::move(shade));
  cairo_arc(cr, 0, 0, b.halfWidth * 0.95, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_restore(cr);
}

void body(cairo_t* cr, const Body& b, const Rgb& color, const FacePainter& picture) {
  const double reach = std::max(b.halfWidth, b.halfHeight);
  const double rim = reach * 0.075;
  // Dark edge, white rim, then the lit face inside it.
  outline(cr, b);
  setSource(cr, color.darker(0.55));
  cairo_fill(cr);
  // With half sides 40 the rim is 3: the dark edge shows 1.05 wide, the white ring 1.95 wide, and
  // the face keeps half sides of 37.
  outline(cr, b, rim * 0.35);
  auto ring = linear(0, b.cy - b.halfHeight, 0, b.cy + b.halfHeight);
  addStop(ring.get(), 0, kWhite);
  addStop(ring.get(), 1, color.lighter(0.55));
  useSource(cr, std::move(ring));
  cairo_fill(cr);

  const Body face{b.cx, b.cy, b.halfWidth - rim, b.halfHeight - rim, std::max(0.0, b.radius - rim)};
  outline(cr, face);
  auto light = radial(b.cx - 0.35 * face.halfWidth, b.cy - 0.45 * face.halfHeight, 0, b.cx,
                      b.cy + 0.1 * face.halfHeight, reach * 1.1);
  addStop(light.get(), 0, color.lighter(0.5));
  addStop(light.get(), 0.45, color);
  addStop(light.get(), 1, color.darker(0.35));
  useSource(cr, std::move(light));
  cairo_fill(cr);

  // The picture and a gloss over the upper part, clipped to the face.
  cairo_save(cr);
  outline(cr, face);
  cairo_clip(cr);
  if (picture) {
    // Saving around the picture keeps its transforms out of the gloss; themeFace, for one,
    // translates and scales without restoring.
    cairo_save(cr);
    picture(cr, face.cx, face.cy, face.halfWidth, face.halfHeight);
    cairo_restore(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, b.cx, b.cy - face.halfHeight * 0.5);
  cairo_scale(cr, face.halfWidth * 0.85, face.halfHeight * 0.48);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  // Restoring before the fill keeps the ellipse path, which was fixed when it was made, while the
  // gloss gradient below is set in unscaled units.
  cairo_restore(cr);
  auto gloss = linear(0, b.cy - face.halfHeight, 0, b.cy);
  addStop(gloss.get(), 0, kWhite, 0.6);
  addStop(gloss.get(), 1, kWhite, 0.0);
  useSource(cr, std::move(gloss));
  cairo_fill(cr);
  cairo_restore(cr);
}

void pictogram(cairo_t* cr, const IconSet& icons, const std::string& name, double cx, double cy,
               double size) {
  // A dark copy, nudged down and right by a few percent of size, is drawn first so that the white
  // copy sits on it as a shade.
  icons.draw(cr, name, cx + size * 0.03, cy + size * 0.05, size, {kInk, 3.2, {}});
  icons.draw(cr, name, cx, cy, size, {kWhite, 2.2, {}});
}

void badge(cairo_t* cr, const IconSet& icons, const std::string& name, const Body& b,
           const Rgb& color) {
  // The coin's radius is 42% of the smaller half side and its centre lies 60% out along both half
  // sides, so it overhangs the lower right corner. The white inset at 86% leaves a dark ring.
  const double r = std::min(b.halfWidth, b.halfHeight) * 0.42;
  const double cx = b.cx + b.halfWidth * 0.6;
  const double cy = b.cy + b.halfHeight * 0.6;
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  setSource(cr, color.darker(0.55));
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r * 0.86, 0, 2 * kPi);
  setSource(cr, kWhite);
  cairo_fill(cr);
  icons.draw(cr, name, cx, cy, r * 1.35, {color.darker(0.35), 2.6, {}});
}

void paintButton(cairo_t* cr, const IconSet& icons, const ButtonLook& look,
                 const FacePainter& picture, int width, int height) {
  // room is 9% of the smaller tile side plus kTileMargin. The body is raised by a fifth of room to
  // leave more space below for the shadow.
  const double room = std::min(width, height) * kGlowRoom + kTileMargin;
  Body b{width / 2.0, height / 2.0 - room * 0.2, width / 2.0 - room, height / 2.0 - room, 0};
  b.radius = look.shape == ButtonShape::DISC ? std::min(b.halfWidth, b.halfHeight)
                                             : std::min(b.halfWidth, b.halfHeight) * 0.42;
  glowAndShadow(cr, b, look.color);
  body(cr, b, look.color, picture);
  const double iconSize = std::min(b.halfWidth, b.halfHeight) * 1.2;
  if (!look.pictogram.empty()) pictogram(cr, icons, look.pictogram, b.cx, b.cy, iconSize);
  if (!look.badge.empty()) badge(cr, icons, look.badge, b, look.color);
}

}  // namespace

TilePainter ButtonPainter::operator()(ButtonLook look, FacePainter picture) const {
  // The lambda copies the shared icon-set pointer and moves in look and picture, so the tile
  // painter does not need this ButtonPainter to stay alive.
  return [icons = icons_, look = std::move(look), picture = std::move(picture)](
             cairo_t* cr, int width, int height) {
    paintButton(cr, *icons, look, picture, width, height);
  };
}

void ButtonPainter::add(Atlas& atlas, std::string name, int size, ButtonLook look,
                        FacePainter picture) const {
  atlas.add(std::move(name), size, size, (*this)(std::move(look), std::move(picture)));
}

}  // namespace assetgen::art
