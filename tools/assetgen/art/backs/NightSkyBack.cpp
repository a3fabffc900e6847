/*
 * Paints the night background back to front: a dark sky, a tilted galaxy band, stars, the moon,
 * two hills, dark silhouettes of pines and a cottage with lit windows, then a vignette. Stars are
 * scattered down to y 470, and the hills drawn afterwards hide those below their ridges.
 */
#include <cmath>

#include "art/ThemeBacks.h"
#include "art/backs/Scenery.h"
#include "paint/CairoHandles.h"
#include "paint/Random.h"
#include "paint/Shapes.h"

namespace assetgen::art {

namespace {

// Three stacked triangles, each 0.38 × height tall. Each tier starts 0.24 × height lower and is
// 0.07 × height wider on each side than the one above. A trunk covers the bottom fifth, and
// everything is filled as one dark silhouette.
void pine(cairo_t* cr, double x, double ground, double height) {
  cairo_new_path(cr);
  for (int tier = 0; tier < 3; ++tier) {
    const double top = ground - height + tier * height * 0.24;
    const double half = height * (0.16 + tier * 0.07);
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x + half, top + height * 0.38);
    cairo_line_to(cr, x - half, top + height * 0.38);
    cairo_close_path(cr);
  }
  cairo_rectangle(cr, x - height * 0.04, ground - height * 0.2, height * 0.08, height * 0.2);
  setSource(cr, Rgb::hex(0x060A20));
  cairo_fill(cr);
}

// The body is 0.7 × size tall. The roof's eaves overhang each side by 0.12 × size, and its peak
// stands 1.15 × size above the ground.
void cottage(cairo_t* cr, double x, double ground, double size) {
  cairo_rectangle(cr, x, ground - size * 0.7, size, size * 0.7);
  cairo_move_to(cr, x - size * 0.12, ground - size * 0.68);
  cairo_line_to(cr, x + size * 0.5, ground - size * 1.15);
  cairo_line_to(cr, x + size * 1.12, ground - size * 0.68);
  cairo_close_path(cr);
  setSource(cr, Rgb::hex(0x070B22));
  cairo_fill(cr);
  // Warm windows.
  scenery::glow(cr, x + size * 0.3, ground - size * 0.38, size * 0.5, Rgb::hex(0xFFC857), 0.35);
  cairo_rectangle(cr, x + size * 0.2, ground - size * 0.48, size * 0.2, size * 0.2);
  cairo_rectangle(cr, x + size * 0.6, ground - size * 0.48, size * 0.2, size * 0.2);
  setSource(cr, Rgb::hex(0xFFD36B));
  cairo_fill(cr);
}

}  // namespace

void paintNightSkyBack(cairo_t* cr, int width, int height) {
  using namespace scenery;
  skyGradient(cr, width, height,
              {{0, Rgb::hex(0x060A24)},
               {0.45, Rgb::hex(0x15225C)},
               {0.78, Rgb::hex(0x2D4A98)},
               {1, Rgb::hex(0x4468B8)}});

  // A faint band of the galaxy across the sky.
  cairo_save(cr);
  // The frame is turned by −0.42 radians about (560, 260) and squashed to 0.16 of its height. This
  // makes the 620 px gradient circle a long, thin, tilted ellipse, about 99 px across its short
  // axis.
  cairo_translate(cr, 560, 260);
  cairo_rotate(cr, -0.42);
  cairo_scale(cr, 1, 0.16);
  auto band = radial(0, 0, 0, 0, 0, 620);
  cairo_pattern_add_color_stop_rgba(band.get(), 0, 0.7, 0.75, 1, 0.2);
  cairo_pattern_add_color_stop_rgba(band.get(), 1, 0.7, 0.75, 1, 0);
  useSource(cr, std::move(band));
  // cairo_paint covers the whole surface. The band's alpha fades from 0.2 at its centre to 0 at
  // the gradient's edge and stays 0 beyond it.
  cairo_paint(cr);
  cairo_restore(cr);

  Random random(17);
  for (int i = 0; i < 260; ++i) {
    const double x = random.range(0, width);
    const double y = random.range(0, 470);
    cairo_arc(cr, x, y, random.range(0.4, 1.3), 0, 6.3);
    cairo_set_source_rgba(cr, 1, 1, 0.95, random.range(0.2, 0.7));
    cairo_fill(cr);
  }

  // The moon, with its glow and a few soft craters.
  glow(cr, 62, 66, 170, Rgb::hex(0xBFD4FF), 0.6);
  cairo_arc(cr, 62, 66, 36, 0, 6.3);
  // The gradient's inner centre is 10 px up and to the left of the disc's centre, which puts the
  // brightest spot there.
  auto face = radial(52, 56, 0, 62, 66, 36);
  addStop(face.get(), 0, Rgb::hex(0xFFFDF0));
  addStop(face.get(), 1, Rgb::hex(0xE8E2C8));
  useSource(cr, std::move(face));
  cairo_fill(cr);
  const double craters[][3] = {{50, 58, 7}, {74, 76, 9}, {70, 50, 4}, {48, 82, 5}};
  for (const auto& [x, y, r] : craters) {
    cairo_arc(cr, x, y, r, 0, 6.3);
    setSource(cr, Rgb::hex(0xCFC8AA), 0.6);
    cairo_fill(cr);
  }

  const std::vector<Wave> far = {{16, 500, 0.6}, {6, 170, 1.8}};
  fillHill(cr, width, height, 480, far, Rgb::hex(0x1C2B66), Rgb::hex(0x121C48));
  const std::vector<Wave> near = {{14, 700, 2.4}, {5, 230, 0.3}};
  fillHill(cr, width, height, 545, near, Rgb::hex(0x0C1334), Rgb::hex(0x070B22));
  pine(cr, 12, 560, 90);
  pine(cr, 56, 566, 70);
  // hillTop gives the near hill's ridge at x 330, and the +8 sinks the cottage's base into the
  // hill.
  cottage(cr, 330, hillTop(330, 545, near) + 8, 42);
  pine(cr, 1004, 560, 96);
  pine(cr, 968, 575, 64);
  vignette(cr, width, height, 0.2);
}

}  // namespace assetgen::art
