/*
 * Paints one leaderboard band measured from the tile's centre, which is the row's origin. The band
 * is a vertical gradient from a tint to dark ink under a thin light outline, and even rows are
 * lighter and more opaque.
 */
#include "art/menu/RowStripe.h"

#include "paint/CairoHandles.h"
#include "paint/Rgb.h"
#include "paint/Shapes.h"

namespace assetgen::art {

void RowStripe::paint(cairo_t* cr, bool even, int width, int height) {
  const double x = width / 2.0 + kLeft;
  const double y = height / 2.0 + kTop;
  const double w = kRight - kLeft;
  // kBottom - kTop is the 42 px row pitch; the band is 40 px high and drawn from y + 1, leaving 1
  // px clear at each end.
  const double h = kBottom - kTop - 2;  // a hair between rows
  const Rgb ink = Rgb::hex(0x1A0833);
  const Rgb tint = even ? Rgb::hex(0x3A2A8C) : Rgb::hex(0x22195A);
  shapes::roundedRect(cr, x, y + 1, w, h, h * 0.3);
  auto fill = linear(0, y, 0, y + h);
  addStop(fill.get(), 0, tint, even ? 0.66 : 0.34);
  addStop(fill.get(), 1, ink, even ? 0.66 : 0.34);
  useSource(cr, std::move(fill));
  cairo_fill(cr);
  // A light edge along the top gives the band its bevel.
  shapes::roundedRect(cr, x + 0.5, y + 1.5, w - 1, h - 1, h * 0.3);
  cairo_set_source_rgba(cr, 1, 1, 1, even ? 0.28 : 0.16);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

}  // namespace assetgen::art
