/*
 * Checks TurnedBlender, which draws a picture through a Matrix {a, b, c, d, tx, ty} onto an SDL
 * surface, within a clip rectangle and with an overall alpha. Quarter and half turns must move
 * pixels exactly, and a picture drawn in tiles must equal it drawn whole. Nothing outside the clip
 * may change, and blending must match PixelBlender for upright pictures. Flat or non-finite
 * matrices must draw nothing. Targets are filled surfaces from argbSurface, read back with
 * pixelAt.
 */
#include "platform/render/TurnedBlender.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/render/PixelBlender.h"
#include "support/ArgbSurface.h"

namespace {

using fl::Matrix;
using fl::TurnedBlender;
using testing_support::argbSurface;
using testing_support::pixelAt;
using testing_support::randomPixels;
using testing_support::Surface;

constexpr std::uint32_t BACKGROUND = 0xFF102030;

// Clips to the whole target, so only the matrix limits what is drawn.
void drawWhole(const std::vector<std::uint32_t>& picture, int width, int height,
               const Matrix& world, SDL_Surface& target, unsigned alpha = 255) {
  TurnedBlender::draw(picture.data(), width, height, world, target, {0, 0, target.w, target.h},
                      alpha);
}

// Rotates by degrees, scales by scale, then moves to (tx, ty). At 90 degrees and scale 1 this is
// close to {0, 1, -1, 0, tx, ty}, the quarter clockwise case below.
Matrix turned(double degrees, double scale, double tx, double ty) {
  const double r = degrees * M_PI / 180;
  return {
      scale * std::cos(r), scale * std::sin(r), -scale * std::sin(r), scale * std::cos(r), tx, ty};
}

// Quarter turns and a half turn move each pixel whole: every pixel of a 3x2 picture lands where
// the turn puts its centre, and nothing else changes.
TEST(TurnedBlender, QuarterTurnsMoveEachPixelWhole) {
  constexpr int W = 3, H = 2;
  const std::vector<std::uint32_t> picture = {0xFF000001, 0xFF000002, 0xFF000003,
                                              0xFF000004, 0xFF000005, 0xFF000006};
  struct Case {
    const char* name;
    Matrix world;
    int (*targetX)(int x, int y);
    int (*targetY)(int x, int y);
  };
  // By these expectations a pixel's centre (x + 0.5, y + 0.5) lands at (a*x + c*y + tx, b*x + d*y
  // + ty). For the quarter clockwise matrix, pixel (0, 0) goes to (2.5, 1.5), which is target
  // pixel (2, 1) = (2 - 0, 1 + 0).
  const Case cases[] = {
      {"a quarter clockwise",
       {0, 1, -1, 0, 3, 1},
       [](int, int y) { return 2 - y; },
       [](int x, int) { return 1 + x; }},
      {"a half turn",
       {-1, 0, 0, -1, 4, 3},
       [](int x, int) { return 3 - x; },
       [](int, int y) { return 2 - y; }},
      {"a quarter anticlockwise",
       {0, -1, 1, 0, 1, 4},
       [](int, int y) { return 1 + y; },
       [](int x, int) { return 3 - x; }},
  };
  for (const Case& c : cases) {
    Surface target = argbSurface(6, 6, std::vector<std::uint32_t>(36, BACKGROUND));
    drawWhole(picture, W, H, c.world, *target);
    // Every target pixel the picture does not reach must keep BACKGROUND.
    std::vector<std::uint32_t> expected(36, BACKGROUND);
    for (int y = 0; y < H; ++y) {
      for (int x = 0; x < W; ++x) {
        expected[std::size_t(c.targetY(x, y) * 6 + c.targetX(x, y))] =
            picture[std::size_t(y * W + x)];
      }
    }
    for (int y = 0; y < 6; ++y) {
      for (int x = 0; x < 6; ++x) {
        EXPECT_EQ(pixelAt(*target, x, y), expected[std::size_t(y * 6 + x)])
            << c.name << " at " << x << "," << y;
      }
    }
  }
}

// The frame is drawn region by region: a turned picture drawn a tile at a time must give the very
// pixels it gives drawn whole, and touch nothing outside the tiles it is drawn in.
TEST(TurnedBlender, DrawnInTilesItIsThePictureDrawnWhole) {
  constexpr int W = 23, H = 17, SIDE = 64;
  const auto picture = randomPixels(W * H, 7);
  const auto under = randomPixels(SIDE * SIDE, 8);
  // Fractional offsets, a near-zero turn, a turn past a half and a sheared matrix all make samples
  // fall between pixel edges.
  for (const Matrix& world : {turned(30, 1.7, 20.3, 5.6), turned(-0.5, 1.0, 10.5, 30.25),
                              turned(200, 2.3, 50, 60), Matrix{1.2, 0.4, 0.9, 1.5, 3, 2}}) {
    Surface whole = argbSurface(SIDE, SIDE, under);
    drawWhole(picture, W, H, world, *whole, 200);
    Surface tiled = argbSurface(SIDE, SIDE, under);
    // Tiles are 7 x 9, and 64 is a multiple of neither. So the last tiles reach past the surface
    // edge: x = 63 clips 63..69.
    for (int y = 0; y < SIDE; y += 9) {
      for (int x = 0; x < SIDE; x += 7) {
        TurnedBlender::draw(picture.data(), W, H, world, *tiled, {x, y, 7, 9}, 200);
      }
    }
    int changed = 0;
    for (int y = 0; y < SIDE; ++y) {
      for (int x = 0; x < SIDE; ++x) {
        ASSERT_EQ(pixelAt(*tiled, x, y), pixelAt(*whole, x, y)) << x << "," << y;
        changed += pixelAt(*whole, x, y) != under[std::size_t(y * SIDE + x)];
      }
    }
    // Guards against a vacuous pass: more than half the picture's pixel count must differ from
    // what was under it.
    EXPECT_GT(changed, W * H / 2);
    Surface clipped = argbSurface(SIDE, SIDE, under);
    TurnedBlender::draw(picture.data(), W, H, world, *clipped, {10, 10, 20, 20}, 200);
    for (int y = 0; y < SIDE; ++y) {
      for (int x = 0; x < SIDE; ++x) {
        const bool inClip = x >= 10 && x < 30 && y >= 10 && y < 30;
        // Inside the 20 x 20 clip at (10, 10) the pixels match the whole drawing; outside it they
        // keep what was under them.
        EXPECT_EQ(pixelAt(*clipped, x, y),
                  inClip ? pixelAt(*whole, x, y) : under[std::size_t(y * SIDE + x)]);
      }
    }
  }
}

// The picture's own alpha and the one it is drawn with blend as upright pictures do.
TEST(TurnedBlender, BlendsWithTheAlphaItIsDrawnWith) {
  const std::vector<std::uint32_t> picture(100, 0xC0FF0000);
  Surface target = argbSurface(20, 20, std::vector<std::uint32_t>(400, BACKGROUND));
  // Turned 45 degrees about its corner and moved to (10, 3), the 10 x 10 picture becomes a diamond
  // with corners near (10, 3), (17.1, 10.1), (10, 17.1) and (2.9, 10.1). So (10, 10) lies inside
  // it, while (1, 1) and (18, 18) lie outside.
  drawWhole(picture, 10, 10, turned(45, 1, 10, 3), *target, 128);
  std::uint32_t expected = BACKGROUND;
  // The expected pixel is what the upright blender makes of the same source pixel over BACKGROUND
  // at alpha 128.
  fl::PixelBlender::blendRow(&picture[0], &expected, 1, 128);
  EXPECT_EQ(pixelAt(*target, 10, 10), expected);
  EXPECT_EQ(pixelAt(*target, 1, 1), BACKGROUND);
  EXPECT_EQ(pixelAt(*target, 18, 18), BACKGROUND);
}

// A picture squashed flat or sent beyond any number covers nothing, and is no fault.
TEST(TurnedBlender, AMatrixBeyondNumbersDrawsNothing) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The cases are: all zero; a = b = c = d = 1, whose determinant is 0; a NaN; an infinite offset;
  // a huge offset; and entries of 1e-300, whose determinant of 1e-600 underflows to 0 in doubles.
  const Matrix worlds[] = {{0, 0, 0, 0, 5, 5},     {1, 1, 1, 1, 5, 5},
                           {nan, 0, 0, 1, 5, 5},   {1, 0, 0, 1, inf, 5},
                           {1, 0, 0, 1, 1e300, 5}, {1e-300, 1e-300, 0, 1e-300, 5, 5}};
  const std::vector<std::uint32_t> picture(16, 0xFFFFFFFF);
  for (const Matrix& world : worlds) {
    Surface target = argbSurface(8, 8, std::vector<std::uint32_t>(64, BACKGROUND));
    drawWhole(picture, 4, 4, world, *target);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x)
        ASSERT_EQ(pixelAt(*target, x, y), BACKGROUND) << world.a << " " << world.tx;
    }
  }
}

}  // namespace
