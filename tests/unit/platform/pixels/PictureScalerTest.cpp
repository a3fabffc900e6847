/*
 * Tests PictureScaler, which stretches a PixelRows source to a new size, nearest or smooth, into
 * PackedPixels. It is built for a source and size, fed with make until whole, and emptied with
 * take. Its results are compared with SDL's own stretches of the same pixels: exact for nearest
 * and within 4 levels per channel for smooth. A scaler fed 1 or 7 rows per make, from packed and
 * unpacked copies of the source in turn, must match one that makes every row at once.
 */
#include "platform/pixels/PictureScaler.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/pixels/PackedPixels.h"
#include "platform/pixels/SurfaceRows.h"

namespace {

using fl::PackedPixels;
using fl::PictureScaler;
using fl::PixelRows;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Wraps the vector's memory without copying it, so the vector must outlive the surface and must
// not be resized while the surface exists.
Surface surfaceOf(std::vector<std::uint32_t>& pixels, int width, int height) {
  return {SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4,
                                             SDL_PIXELFORMAT_ARGB8888),
          &SDL_FreeSurface};
}

// Translucent shapes with clear margins, gradients and sharp edges: what scenery tiles are made of.
std::vector<std::uint32_t> picture(int width, int height) {
  // Clear borders of 1 row top and bottom, 2 columns left and 3 right. Alpha runs from 40 to 255,
  // red and green step across, and blue alternates between 0x10 and 0xF0 in a checkerboard for
  // sharp edges.
  std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height), 0);
  for (int y = 1; y < height - 1; ++y) {
    for (int x = 2; x < width - 3; ++x) {
      const std::uint32_t alpha = std::uint32_t(40 + (x * 7 + y * 3) % 216);
      pixels[std::size_t(y * width + x)] = alpha << 24 | std::uint32_t(x * 37 % 256) << 16 |
                                           std::uint32_t(y * 53 % 256) << 8 |
                                           std::uint32_t((x ^ y) % 2 ? 0xF0 : 0x10);
    }
  }
  return pixels;
}

std::vector<std::uint32_t> allPixels(const PixelRows& rows) {
  std::vector<std::uint32_t> out(std::size_t(rows.width()) * std::size_t(rows.height()));
  for (int y = 0; y < rows.height(); ++y) rows.unpackRow(y, out.data() + y * rows.width());
  return out;
}

// Takes pixels by value because surfaceOf needs a non-const vector; SDL writes straight into out's
// memory.
std::vector<std::uint32_t> sdlStretch(std::vector<std::uint32_t> pixels, int width, int height,
                                      int toWidth, int toHeight, bool smooth) {
  std::vector<std::uint32_t> out(std::size_t(toWidth) * std::size_t(toHeight));
  Surface from = surfaceOf(pixels, width, height), to = surfaceOf(out, toWidth, toHeight);
  EXPECT_EQ(
      (smooth ? SDL_SoftStretchLinear : SDL_SoftStretch)(from.get(), nullptr, to.get(), nullptr),
      0);
  return out;
}

int channelDifference(std::uint32_t a, std::uint32_t b) {
  int most = 0;
  // Compares all four channels, alpha included.
  for (int shift = 0; shift < 32; shift += 8) {
    most = std::max(most, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
  }
  return most;
}

struct Case {
  // The cases go 60x60 to 113x108 (up both ways), 61x37 to 30x20 (about halved), and 40x30 to
  // 41x90 (barely wider, three times taller).
  int width, height, toWidth, toHeight;
};
// Up as scenery goes to a full HD screen, down, and up one way while down the other.
constexpr Case kCases[] = {{60, 60, 113, 108}, {61, 37, 30, 20}, {40, 30, 41, 90}};

PackedPixels madeAtOnce(const PixelRows& source, int width, int height, bool smooth) {
  PictureScaler scaler(source, width, height, smooth);
  // Asks for all output rows in one call, so the scaler must be whole after it.
  scaler.make(source, height);
  EXPECT_TRUE(scaler.whole());
  return scaler.take();
}

TEST(PictureScaler, StretchesAsSdlDoesToTheNearestPixelAndWithinRoundingSmoothly) {
  for (const Case& c : kCases) {
    std::vector<std::uint32_t> source = picture(c.width, c.height);
    const PackedPixels packed = PackedPixels::copied(source.data(), c.width, c.height);
    for (const bool smooth : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " to " << c.toWidth << "x"
                                      << c.toHeight << (smooth ? " smooth" : " nearest"));
      const auto ours = allPixels(madeAtOnce(packed, c.toWidth, c.toHeight, smooth));
      const auto sdl = sdlStretch(source, c.width, c.height, c.toWidth, c.toHeight, smooth);
      int most = 0;
      for (std::size_t i = 0; i < ours.size(); ++i) {
        most = std::max(most, channelDifference(ours[i], sdl[i]));
      }
      // Nearest must match SDL exactly; smooth may differ by up to 4 levels in any channel.
      EXPECT_LE(most, smooth ? 4 : 0);
    }
  }
}

TEST(PictureScaler, ACopyMadeAFewRowsAtATimeIsTheCopyMadeAtOnce) {
  for (const Case& c : kCases) {
    std::vector<std::uint32_t> source = picture(c.width, c.height);
    const PackedPixels packed = PackedPixels::copied(source.data(), c.width, c.height);
    const Surface surface = surfaceOf(source, c.width, c.height);
    const fl::SurfaceRows unpacked(surface.get());
    for (const int rows : {1, 7}) {
      SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " by " << rows);
      PictureScaler scaler(packed, c.toWidth, c.toHeight, true);
      // The picture may be unpacked between two parts.
      for (int part = 0; !scaler.whole(); ++part) {
        // Each make adds at least one row, so more parts than output rows would mean the scaler
        // had stopped; this bounds the loop.
        ASSERT_LT(part, c.toHeight);
        // Even parts read the packed source and odd parts the unpacked one; the result must be the
        // same either way.
        scaler.make(part % 2 == 0 ? static_cast<const PixelRows&>(packed) : unpacked, rows);
      }
      EXPECT_EQ(allPixels(scaler.take()),
                allPixels(madeAtOnce(packed, c.toWidth, c.toHeight, true)));
    }
  }
}

}  // namespace
