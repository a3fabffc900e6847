/*
 * Paints the autumn background back to front: a sky gradient, a sun glow and clouds, then three
 * rolling hills with rising base heights, each followed by what stands on it, and last a near hill
 * strewn with leaves and a vignette over everything. Later layers cover the bottoms of earlier
 * ones, so the order of the calls is the depth order. Trees and leaves are placed with
 * scenery::hillTop, using the same wave lists that filled their hills, so they sit on the drawn
 * ground.
 */
#include <cmath>

#include "art/ThemeBacks.h"
#include "art/backs/Scenery.h"
#include "paint/CairoHandles.h"
#include "paint/Random.h"
#include "paint/Shapes.h"

namespace assetgen::art {

namespace {

// The trunk comes first, so the crown drawn after it covers the trunk's top. The crown reaches
// 1.42 × size above the ground: the top puff sits at 1.0 and has radius 0.42.
void roundTree(cairo_t* cr, double x, double ground, double size, const Rgb& leaves) {
  cairo_rectangle(cr, x - size * 0.07, ground - size * 0.7, size * 0.14, size * 0.7);
  setSource(cr, Rgb::hex(0x6B3A1E), 0.85);
  cairo_fill(cr);
  const double puffs[][3] = {
      {0, -1.0, 0.42}, {-0.3, -0.8, 0.34}, {0.3, -0.82, 0.34}, {0, -0.72, 0.36}};
  cairo_new_path(cr);
  for (const auto& [dx, dy, r] : puffs) {
    // A new sub-path for each circle keeps the arcs from being joined by straight lines, so the
    // fill is the union of four discs.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + dx * size, ground + dy * size, r * size, 0, 6.3);
  }
  // The shade runs from 1.4 × size to 0.4 × size above the ground, light at the top of the crown
  // and darker at its base.
  auto shade = linear(x - size * 0.4, ground - size * 1.4, x + size * 0.4, ground - size * 0.4);
  addStop(shade.get(), 0, leaves.lighter(0.25));
  addStop(shade.get(), 1, leaves.darker(0.2));
  useSource(cr, std::move(shade));
  cairo_fill(cr);
}

// The body spans x to x + 1.5 × radius, with its bottom on the ground. The rolled end is centred
// on x, so half of it juts out to the left.
void hayBale(cairo_t* cr, double x, double ground, double radius) {
  const double length = radius * 1.5;
  shapes::roundedRect(cr, x, ground - radius * 2, length, radius * 2, radius * 0.35);
  auto body = linear(0, ground - radius * 2, 0, ground);
  addStop(body.get(), 0, Rgb::hex(0xF7D370));
  addStop(body.get(), 1, Rgb::hex(0xC98E2E));
  useSource(cr, std::move(body));
  cairo_fill(cr);
  // Three straw lines, at a quarter, a half and three quarters of the bale's height.
  for (int i = 1; i < 4; ++i) {
    cairo_move_to(cr, x + 4, ground - radius * 2 * i / 4.0);
    cairo_line_to(cr, x + length - 2, ground - radius * 2 * i / 4.0);
  }
  setSource(cr, Rgb::hex(0xB07A24), 0.5);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // The rolled end, facing us on the left.
  cairo_arc(cr, x, ground - radius, radius, 0, 6.3);
  setSource(cr, Rgb::hex(0xE9B94E));
  cairo_fill_preserve(cr);
  setSource(cr, Rgb::hex(0xA8711E));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // With the path emptied, the first line_to has no current point and so acts as a move_to at the
  // spiral's centre.
  cairo_new_path(cr);
  for (double a = 0; a < 6 * 3.1416; a += 0.2) {
    // Three turns (a runs up to 6π in steps of 0.2), with the radius growing linearly from 0 to
    // 0.9 × radius.
    const double r = radius * 0.9 * a / (6 * 3.1416);
    cairo_line_to(cr, x + r * std::cos(a), ground - radius + r * std::sin(a));
  }
  setSource(cr, Rgb::hex(0xB8842C), 0.8);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

}  // namespace

void paintAutumnBack(cairo_t* cr, int width, int height) {
  using namespace scenery;
  skyGradient(cr, width, height,
              {{0, Rgb::hex(0x5AAEE6)},
               {0.42, Rgb::hex(0xBFE2F0)},
               {0.6, Rgb::hex(0xFFE2B0)},
               {1, Rgb::hex(0xF0A860)}});
  glow(cr, 940, 70, 320, Rgb::hex(0xFFF2C8), 0.7);
  cloud(cr, 250, 80, 60, 0.85, Rgb::hex(0xF2D9C8));
  cloud(cr, 700, 60, 48, 0.7, Rgb::hex(0xF2D9C8));
  cloud(cr, 360, 170, 34, 0.6, Rgb::hex(0xF2D9C8));

  // One generator feeds every random pick in this function, so adding or removing a draw changes
  // all the trees and leaves drawn after it.
  Random random(23);
  const Rgb leaves[] = {Rgb::hex(0xE8562A), Rgb::hex(0xF29A22), Rgb::hex(0xF7C43A),
                        Rgb::hex(0xC73A28), Rgb::hex(0xE07A1F)};
  // A paler wood on a farther ridge gives depth.
  const std::vector<Wave> farthest = {{12, 380, 1.1}, {5, 150, 0.3}};
  fillHill(cr, width, height, 335, farthest, Rgb::hex(0xE9C7A8), Rgb::hex(0xE2B896));
  // Starting at −10 and running past width + 20 lets trees straddle both edges. The +5 sinks each
  // trunk's foot below the ridge line.
  for (double x = -10; x < width + 20; x += random.range(10, 18)) {
    roundTree(cr, x, hillTop(x, 335, farthest) + 5, random.range(14, 20),
              leaves[static_cast<int>(random.next() * 5)].mix(Rgb::hex(0xF2D8C0), 0.55));
  }

  const std::vector<Wave> far = {{16, 520, 0.5}, {6, 190, 1.7}};
  fillHill(cr, width, height, 350, far, Rgb::hex(0xE2AE74), Rgb::hex(0xCC9052));
  // A wood of autumn trees along the far ridge.
  for (double x = -10; x < width + 20; x += random.range(14, 26)) {
    const double ground = hillTop(x, 350, far) + 6;
    roundTree(cr, x, ground, random.range(22, 34), leaves[static_cast<int>(random.next() * 5)]);
  }

  const std::vector<Wave> field = {{14, 640, 2.2}, {5, 210, 0.2}};
  fillHill(cr, width, height, 430, field, Rgb::hex(0xF0B24A), Rgb::hex(0xD9822C));
  // Furrows of the harvested field.
  for (int row = 0; row < 9; ++row) {
    const double y0 = 448 + row * 12;
    cairo_new_path(cr);
    for (double x = 0; x <= width; x += 4) {
      // The furrows follow the field's rolls at 0.6 of their height, because hillTop with base 0
      // gives only the wave offset. Each row's wobble grows with its index, from flat in row 0 to
      // ±3.2 px in row 8.
      cairo_line_to(cr, x, y0 + row * 0.4 * std::sin(x / 90.0 + row) + hillTop(x, 0, field) * 0.6);
    }
    setSource(cr, Rgb::hex(0xB8621C), 0.22);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }

  hayBale(cr, 388, 478, 17);
  hayBale(cr, 975, 468, 12);

  const std::vector<Wave> near = {{12, 820, 0.9}, {5, 260, 2.0}};
  fillHill(cr, width, height, 530, near, Rgb::hex(0xC3612A), Rgb::hex(0x7A3414));
  // Fallen leaves on the ground.
  for (int i = 0; i < 220; ++i) {
    const double x = random.range(0, width);
    // Each leaf starts at least 6 px below the near hill's ridge at its x, so none of them float
    // over the field behind.
    const double y = random.range(hillTop(x, 530, near) + 6, height);
    // Each leaf is drawn in its own translated and rotated frame, and the restore undoes that
    // frame before the next leaf.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, random.range(0, 6.3));
    shapes::ellipse(cr, 0, 0, random.range(3, 6), random.range(1.5, 2.8));
    setSource(cr, leaves[static_cast<int>(random.next() * 5)], random.range(0.55, 0.95));
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // The vignette comes last, so it darkens the edges of every layer alike.
  vignette(cr, width, height, 0.28);
}

}  // namespace assetgen::art
