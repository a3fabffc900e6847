/*
 * Compares PixelBlender with SDL's own blended blit and with itself. For several alphas, draw must
 * stay within 3 per channel of SDL and must leave fully transparent pixels untouched. blendRow
 * must give the same pixels for any start and length as blending one pixel at a time, and
 * blendRepeated must match blendRow fed a row of one colour. draw must write only where the clip
 * rectangle and the target surface overlap.
 */
#include "platform/render/PixelBlender.h"

#include "platform/pixels/SurfaceRows.h"
#include "support/ArgbSurface.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using fl::PixelBlender;
using fl::SurfaceRows;
using testing_support::argbSurface;
using testing_support::pixelAt;
using testing_support::randomPixels;
using testing_support::Surface;

// Takes the largest difference over the four 8-bit channels: 0xFF102030 against 0xFE10202D gives
// max(1, 0, 0, 3) = 3.
int channelGap(std::uint32_t p, std::uint32_t q) {
  int gap = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    gap = std::max(gap, std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)));
  }
  return gap;
}

TEST(PixelBlender, BlendsAsSdlDoesUpToRounding) {
  constexpr int W = 37, H = 5;
  const auto picture = randomPixels(W * H, 1);
  const auto under = randomPixels(W * H, 2);
  // 255 keeps the picture's own alpha, while 1 leaves almost nothing of it, so both ends of the
  // rounding are tried.
  for (unsigned alpha : {255u, 200u, 128u, 1u}) {
    Surface source = argbSurface(W, H, picture);
    Surface bySdl = argbSurface(W, H, under);
    Surface byBlender = argbSurface(W, H, under);
    // SDL's blend mode with an alpha modulation gives the reference result that the blender must
    // match.
    SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceAlphaMod(source.get(), Uint8(alpha));
    SDL_BlitSurface(source.get(), nullptr, bySdl.get(), nullptr);
    PixelBlender::draw(SurfaceRows(source.get()), *byBlender, 0, 0, {0, 0, W, H}, alpha);
    for (int y = 0; y < H; ++y) {
      for (int x = 0; x < W; ++x) {
        // SDL rounds down at each step, the blender once to the nearest; transparent pixels
        // leave the target alone.
        EXPECT_LE(channelGap(pixelAt(*bySdl, x, y), pixelAt(*byBlender, x, y)), 3)
            << "alpha " << alpha << " at " << x << "," << y;
        // A pixel with alpha 0 must keep the target exactly as it was, with no rounding drift at
        // all.
        if ((picture[std::size_t(y * W + x)] >> 24) == 0) {
          EXPECT_EQ(pixelAt(*byBlender, x, y), under[std::size_t(y * W + x)]);
        }
      }
    }
  }
}

TEST(PixelBlender, EveryRowLengthAndStartBlendsEachPixelAsAlone) {
  // The wide path takes eight pixels at a time, the rest padded to eight; a repeated pixel four.
  const auto picture = randomPixels(40, 3);
  const auto under = randomPixels(40, 4);
  for (unsigned alpha : {255u, 77u}) {
    // Starts 0 to 7 cover every offset against eight-pixel steps, and counts up to 40 - start
    // cover full groups, leftovers and the empty row.
    for (int start = 0; start < 8; ++start) {
      for (int count = 0; start + count <= 40; ++count) {
        std::vector<std::uint32_t> row = under, alone = under;
        PixelBlender::blendRow(picture.data() + start, row.data() + start, count, alpha);
        for (int i = start; i < start + count; ++i) {
          PixelBlender::blendRow(picture.data() + i, alone.data() + i, 1, alpha);
        }
        ASSERT_EQ(row, alone) << "start " << start << " count " << count << " alpha " << alpha;
        const std::vector<std::uint32_t> same(std::size_t(count), picture[std::size_t(start)]);
        std::vector<std::uint32_t> repeated = under;
        row = under;
        PixelBlender::blendRow(same.data(), row.data() + start, count, alpha);
        PixelBlender::blendRepeated(same.empty() ? 0 : same[0], repeated.data() + start, count,
                                    alpha);
        ASSERT_EQ(repeated, row) << "repeated, start " << start << " count " << count;
      }
    }
  }
}

TEST(PixelBlender, DrawsOnlyInsideTheClipAndTheTarget) {
  Surface source = argbSurface(4, 4, std::vector<std::uint32_t>(16, 0xFFFF0000));
  Surface target = argbSurface(6, 6, std::vector<std::uint32_t>(36, 0xFF000000));
  // Half off the target's top-left, clipped to its second column and row onwards.
  PixelBlender::draw(SurfaceRows(source.get()), *target, -2, -2, {1, 1, 10, 10}, 255);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x) {
      const bool inside = x >= 1 && y >= 1 && x < 2 && y < 2;
      EXPECT_EQ(pixelAt(*target, x, y), inside ? 0xFFFF0000u : 0xFF000000u) << x << "," << y;
    }
  }
}

}  // namespace
