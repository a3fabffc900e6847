#include "platform/render/Canvas.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/display/BitmapData.h"

namespace {

TEST(Canvas, LaysSurfacesOverFillsAndGivesStraightAlphaBack) {
  fl::Canvas canvas(4, 1);
  canvas.fill(1, 0, 2, 1, 0x0000FF);
  SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(0, 3, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int x = 0; x < 3; ++x) static_cast<std::uint32_t*>(half->pixels)[x] = 0x80FF0000;
  canvas.draw(*half, -1, 0);  // clipped on the left
  canvas.draw(*half, 3, 0);   // and on the right
  SDL_FreeSurface(half);

  const auto bitmap = canvas.toBitmapData();
  EXPECT_EQ(bitmap->getPixel32(0, 0), 0x80FF0000u);  // alone: kept as it was, not darkened
  EXPECT_EQ(bitmap->getPixel32(1, 0), 0xFF80007Fu);  // over blue: mixed half and half
  EXPECT_EQ(bitmap->getPixel32(2, 0), 0xFF0000FFu);
  EXPECT_EQ(bitmap->getPixel32(3, 0), 0x80FF0000u);
}

// A text's canvas at full HD takes megabytes, which come straight from the system.
TEST(Canvas, ALargeCanvasStartsClearAndGivesBackWhatWasLaidOnIt) {
  fl::Canvas canvas(1800, 200);
  canvas.fill(900, 100, 2, 1, 0x204080);
  const auto bitmap = canvas.toBitmapData();
  ASSERT_EQ(bitmap->width(), 1800);
  ASSERT_EQ(bitmap->height(), 200);
  for (const auto& [x, y] : {std::pair{0, 0}, {1799, 199}, {899, 100}, {902, 100}, {900, 99}}) {
    EXPECT_EQ(bitmap->getPixel32(x, y), 0u) << x << "," << y;
  }
  EXPECT_EQ(bitmap->getPixel32(901, 100), 0xFF204080u);
}

}  // namespace
