/*
 * Makes face pictures that show game pieces: each factory returns a lambda that the button painter
 * calls with the face's centre and half sides, already clipped to the face. themeFace lays down
 * the theme's screen background, or a sky in its colours when it has none. It then scales in the
 * bottle, drawn for a 200 by 340 tile. The other faces size their balls or bars from the face's
 * half sides.
 */
#include "art/menu/ButtonFaces.h"

#include <algorithm>
#include <numbers>

#include "art/BoardPiecePainter.h"
#include "art/BottlePainter.h"
#include "core/DesignLayout.h"
#include "paint/CairoHandles.h"
#include "paint/Shapes.h"

namespace assetgen::art {

namespace {

using tavrin::core::DesignLayout;

constexpr double kBottleWidth = 200;  // the bottle pieces are drawn for this tile
constexpr double kBottleHeight = 340;

void themeBackground(cairo_t* cr, const ThemeStyle& style, double cx, double cy, double hw,
                     double hh) {
  if (style.paintBack != nullptr) {
    // The screen, scaled to cover the face, around the bottle's side of the screen.
    const double scale = 2 * hh / DesignLayout::HEIGHT;
    // The screen is scaled to the face's height and shifted so that the face's centre lies a fifth
    // of the screen's width in. The min on the next lines stops the screen from starting right of
    // the face's left edge, which would leave that strip unpainted.
    const double left = cx - 0.2 * DesignLayout::WIDTH * scale;
    cairo_save(cr);
    cairo_translate(cr, std::min(left, cx - hw), cy - hh);
    cairo_scale(cr, scale, scale);
    style.paintBack(cr, DesignLayout::WIDTH, DesignLayout::HEIGHT);
    cairo_restore(cr);
    return;
  }
  // A theme without a background has a sky of its own colours.
  auto sky = linear(0, cy - hh, 0, cy + hh);
  addStop(sky.get(), 0, style.dark.darker(0.5));
  addStop(sky.get(), 0.7, style.dark);
  addStop(sky.get(), 1, style.main);
  useSource(cr, std::move(sky));
  cairo_paint(cr);
  // Each star is an x and y offset as shares of the half sides, then a sparkle radius as a share
  // of the half width.
  const double stars[][3] = {{-0.7, -0.6, 0.09}, {0.62, -0.7, 0.12}, {-0.55, 0.35, 0.07},
                             {0.75, 0.2, 0.08},  {0.1, -0.85, 0.06}, {-0.85, -0.1, 0.05}};
  for (const auto& s : stars) {
    shapes::sparkle(cr, cx + s[0] * hw, cy + s[1] * hh, s[2] * hw);
    setSource(cr, style.light.lighter(0.6));
    cairo_fill(cr);
  }
}

}  // namespace

FacePainter themeFace(const ThemeStyle& style) {
  // style is held by reference, so the ThemeStyle must outlive every painter made from it.
  return [&style](cairo_t* cr, double cx, double cy, double hw, double hh) {
    themeBackground(cr, style, cx, cy, hw, hh);
    // With hh 50 the scale is 85/340 = 0.25, which gives a 50 by 85 bottle. That is 85% of the
    // face's height, centred and then lowered by 8% of the half height.
    const double scale = 1.7 * hh / kBottleHeight;
    cairo_translate(cr, cx - kBottleWidth * scale / 2, cy - kBottleHeight * scale / 2 + hh * 0.08);
    cairo_scale(cr, scale, scale);
    paintBottleContents(cr, style, static_cast<int>(kBottleWidth), static_cast<int>(kBottleHeight));
    paintBottle(cr, style, static_cast<int>(kBottleWidth), static_cast<int>(kBottleHeight));
  };
}

FacePainter ballLineFace(int length, int color) {
  return [length, color](cairo_t* cr, double cx, double cy, double hw, double) {
    // With hw 40 and length 5 the pitch is 15.6 and the row is 78 wide, starting at cx − 39. Balls
    // of radius 0.45 pitch leave small gaps between them.
    const double pitch = 1.95 * hw / length;
    const double left = cx - pitch * length / 2;
    shapes::roundedRect(cr, left - pitch * 0.06, cy - pitch * 0.56, pitch * (length + 0.12),
                        pitch * 1.12, pitch * 0.22);
    cairo_set_source_rgba(cr, 0.05, 0.02, 0.15, 0.45);
    cairo_fill(cr);
    for (int i = 0; i < length; ++i) {
      paintBall(cr, BallStyle::STONES, color, left + pitch * (i + 0.5), cy, pitch * 0.45);
    }
  };
}

FacePainter ballStyleFace(BallStyle style, int color) {
  return [style, color](cairo_t* cr, double cx, double cy, double hw, double hh) {
    paintBall(cr, style, color, cx, cy, std::min(hw, hh) * 0.68);
  };
}

FacePainter volumeFace(int lit, int steps) {
  return [lit, steps](cairo_t* cr, double cx, double cy, double hw, double hh) {
    const double pitch = 1.3 * hw / steps;
    const double bar = pitch * 0.62;
    const double bottom = cy + hh * 0.55;
    const double tallest = hh * 1.1;
    for (int i = 0; i < steps; ++i) {
      // Heights rise evenly and the last bar reaches tallest. With 3 steps they are 1.5/3.5,
      // 2.5/3.5 and 3.5/3.5 of it, all standing on bottom.
      const double height = tallest * (i + 1.5) / (steps + 0.5);
      const double x = cx - pitch * steps / 2 + pitch * i + (pitch - bar) / 2;
      shapes::roundedRect(cr, x, bottom - height, bar, height, bar * 0.35);
      // Bars before lit are white; a lit of steps or more lights every bar, and zero or less
      // lights none.
      if (i < lit) {
        cairo_set_source_rgb(cr, 1, 1, 1);
      } else {
        cairo_set_source_rgba(cr, 0.1, 0.05, 0.25, 0.35);
      }
      cairo_fill_preserve(cr);
      cairo_set_source_rgba(cr, 0.16, 0.04, 0.27, 0.7);
      cairo_set_line_width(cr, bar * 0.16);
      cairo_stroke(cr);
    }
  };
}

}  // namespace assetgen::art
