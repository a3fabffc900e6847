/*
 * Paints the fixed-size loading picture into a new surface: a radial sky with coloured wedges and
 * bokeh, two lines of title lettering, the ball colours on an arc and a "loading..." caption. The
 * bokeh use a fixed seed, so they land in the same places on every call.
 */
#include "art/LoadingPicture.h"

#include <cmath>
#include <numbers>

#include "art/BallPainter.h"
#include "art/Lettering.h"
#include "art/Palette.h"
#include "art/backs/Scenery.h"
#include "paint/Random.h"
#include "paint/Shapes.h"

namespace assetgen::art {

namespace {

constexpr double kPi = std::numbers::pi;

void background(cairo_t* cr, double w, double h) {
  const double cx = w / 2;
  const double cy = h * 0.42;
  auto sky = radial(cx, cy, 0, cx, cy, w * 0.75);
  addStop(sky.get(), 0, Rgb::hex(0xFF7BC8));
  addStop(sky.get(), 0.3, Rgb::hex(0xB03CD8));
  addStop(sky.get(), 0.7, Rgb::hex(0x4A1E9E));
  addStop(sky.get(), 1, Rgb::hex(0x1A0B4A));
  useSource(cr, std::move(sky));
  cairo_paint(cr);

  // A sunburst of wedges in the seven ball colours, fading out towards the edges.
  const int rays = 28;
  // Only even-numbered wedges of 28 are filled, which leaves 14 coloured rays with gaps of sky
  // between them.
  for (int i = 0; i < rays; i += 2) {
    const double a0 = 2 * kPi * i / rays;
    const double a1 = 2 * kPi * (i + 1) / rays;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::cos(a0) * w, cy + std::sin(a0) * w);
    cairo_line_to(cr, cx + std::cos(a1) * w, cy + std::sin(a1) * w);
    cairo_close_path(cr);
    // i / 2 counts the filled wedges 0 to 13, so each of the seven colours appears twice, opposite
    // each other.
    const Rgb& color = ballColors()[static_cast<std::size_t>(i / 2 % 7)].base;
    auto fade = radial(cx, cy, 0, cx, cy, w * 0.75);
    addStop(fade.get(), 0, color, 0.5);
    addStop(fade.get(), 1, color, 0.12);
    useSource(cr, std::move(fade));
    cairo_fill(cr);
  }
  scenery::glow(cr, cx, cy, w * 0.4, Rgb::hex(0xFFE0F4), 0.45);

  // Coloured bokeh lights drifting in the background.
  Random random(3);
  for (int i = 0; i < 40; ++i) {
    const auto& color = ballColors()[static_cast<std::size_t>(i % 7)];
    const double x = random.range(0, w);
    const double y = random.range(0, h);
    const double r = random.range(8, 38);
    scenery::glow(cr, x, y, r, color.light, random.range(0.15, 0.4));
  }
}

}  // namespace

SurfacePtr paintLoadingPicture(const TitleFont& font) {
  SurfacePtr picture = makeSurface(kLoadingWidth, kLoadingHeight);
  ContextPtr context = makeContext(picture);
  cairo_t* cr = context.get();
  background(cr, kLoadingWidth, kLoadingHeight);

  const Lettering lettering(font);
  lettering.draw(cr, "Vestrel", kLoadingWidth / 2.0, 220, 150);
  lettering.draw(cr, "Vudev", kLoadingWidth / 2.0, 370, 150);

  // The seven balls on a gentle arc under the title, each a different style in turn.
  const int count = static_cast<int>(ballColors().size());
  for (int i = 0; i < count; ++i) {
    // t runs from -1 for the first ball to 1 for the last. With seven balls the first sits at x =
    // 512 - 330 = 182, y = 470, and the middle one at t = 0 rises 26 px to y = 444.
    const double t = (i - (count - 1) / 2.0) / ((count - 1) / 2.0);
    const double x = kLoadingWidth / 2.0 + t * 330;
    const double y = 470 - 26 * (1 - t * t);
    scenery::glow(cr, x, y, 72, Rgb{1, 1, 1}, 0.8);
    paintBall(cr, BallStyle::STONES, i, x, y, 40);
  }

  font.use(cr, 34);
  cairo_move_to(cr, 32, 572);
  cairo_text_path(cr, "loading...");
  cairo_set_source_rgba(cr, 0.1, 0, 0.25, 0.7);
  cairo_set_line_width(cr, 6);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);

  // Flushing makes sure all drawing has reached the surface before the caller reads its pixels.
  cairo_surface_flush(picture.get());
  return picture;
}

}  // namespace assetgen::art
