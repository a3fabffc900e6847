#include "platform/render/SurfaceLock.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/pixels/SurfaceRows.h"
#include "platform/render/PixelBlender.h"
#include "platform/render/TurnedBlender.h"
#include "support/ArgbSurface.h"

namespace {

using testing_support::argbSurface;
using testing_support::pixelAt;
using testing_support::Surface;

using testing_support::kBlue;
using testing_support::kGreen;
constexpr int kSize = 8;

// A clear surface SDL has coded in runs since blitting from it: its rows exist only while it is
// locked, and are coded anew as the lock ends.
Surface codedSurface() {
  Surface coded = argbSurface(kSize, kSize, std::vector<std::uint32_t>(kSize * kSize, 0));
  SDL_SetSurfaceRLE(coded.get(), 1);
  const Surface scratch = argbSurface(kSize, kSize, std::vector<std::uint32_t>(kSize * kSize, 0));
  SDL_BlitSurface(coded.get(), nullptr, scratch.get(), nullptr);
  return coded;
}

// Both blenders write such a surface through the lock, so that SDL copies what they wrote.
TEST(SurfaceLock, WhatTheBlendersWriteReachesASurfaceSdlKeepsCoded) {
  const std::vector<std::uint32_t> picture(4, kGreen);
  const Surface source = argbSurface(2, 2, picture);
  const SDL_Rect clip{0, 0, kSize, kSize};
  struct Case {
    const char* name;
    std::function<void(SDL_Surface& target)> blend;
  };
  // Each puts the green 2 x 2 picture over (3, 3) - (5, 5).
  const Case cases[] = {
      {"upright",
       [&](SDL_Surface& target) {
         fl::PixelBlender::draw(fl::SurfaceRows(source.get()), target, 3, 3, clip, 255);
       }},
      {"turned",
       [&](SDL_Surface& target) {
         fl::TurnedBlender::draw(picture.data(), 2, 2, {0, 1, -1, 0, 5, 3}, target, clip, 255);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Surface coded = codedSurface();
    ASSERT_TRUE(SDL_MUSTLOCK(coded.get()));
    c.blend(*coded);
    const Surface copy =
        argbSurface(kSize, kSize, std::vector<std::uint32_t>(kSize * kSize, kBlue));
    ASSERT_EQ(SDL_BlitSurface(coded.get(), nullptr, copy.get(), nullptr), 0);
    EXPECT_EQ(pixelAt(*copy, 4, 4), kGreen);
    EXPECT_EQ(pixelAt(*copy, 0, 0), kBlue);
  }
}

}  // namespace
