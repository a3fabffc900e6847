/*
 * Paints the game's square icon on a fresh surface. Below 48 pixels it is a single red stone ball;
 * otherwise it is a purple rounded cell with a white edge holding three red stones on a diagonal.
 */
#include "art/AppIcon.h"

#include "art/BallPainter.h"
#include "art/Palette.h"
#include "paint/Shapes.h"

namespace assetgen::art {

namespace {

constexpr int kRed = 0;  // index into ballColors()
constexpr int kLineFrom = 48;

void cell(cairo_t* cr, double size) {
  const double inset = size * 0.04;
  shapes::roundedRect(cr, inset, inset, size - 2 * inset, size - 2 * inset, size * 0.2);
  auto fill = linear(0, 0, 0, size);
  addStop(fill.get(), 0, Rgb::hex(0x4A2FA8));
  addStop(fill.get(), 1, Rgb::hex(0x1E1050));
  useSource(cr, std::move(fill));
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, size * 0.025);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
  cairo_stroke(cr);
}

}  // namespace

SurfacePtr paintAppIcon(int size) {
  SurfacePtr icon = makeSurface(size, size);
  ContextPtr context = makeContext(icon);
  cairo_t* cr = context.get();
  const double s = size;
  if (size < kLineFrom) {
    // Centred slightly above the middle, leaving room for the shadow; at 16 pixels the ball sits
    // at (8, 7.36) with radius 6.72.
    paintBall(cr, BallStyle::STONES, kRed, s / 2, s * 0.46, s * 0.42);
    return icon;
  }
  cell(cr, s);
  // Three of a colour on a diagonal, the move the game is about.
  for (int i = 0; i < 3; ++i) {
    // Centres run from lower left to upper right: at 64 pixels they are (17.3, 45.4), (32, 30.7)
    // and (46.7, 16), each with radius 9.6.
    const double at = s * (0.27 + 0.23 * i);
    paintBall(cr, BallStyle::STONES, kRed, at, s - at - s * 0.02, s * 0.15);
  }
  return icon;
}

}  // namespace assetgen::art
