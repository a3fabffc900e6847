#include "platform/first/StretchedBands.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/BackCppJpeg.h"
#include "platform/first/JpegRows.h"
#include "support/CollectedPicture.h"

namespace {

using testing_support::CollectedPicture;

CollectedPicture loadingPicture() {
  CollectedPicture picture;
  EXPECT_TRUE(
      fl::JpegRows::read(tavrin::core::kBackCppJpeg, tavrin::core::kBackCppJpegSize, {}, picture));
  return picture;
}

// Hands `picture` to `bands` as a decoder would, in bands of 16 rows, its first `rows` rows.
void feed(const CollectedPicture& picture, fl::PictureBands& bands, int rows) {
  bands.begin(picture.width, picture.height);
  for (int top = 0; top < rows; top += 16) {
    bands.band(top, std::min(16, rows - top),
               picture.pixels.data() + std::size_t(top) * std::size_t(picture.width));
  }
}

// What the program's loading screen shows: SDL's linear stretch of the same picture.
std::vector<std::uint32_t> sdlStretch(CollectedPicture picture, int width, int height) {
  SDL_Surface* from =
      SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height, 32,
                                         picture.width * 4, SDL_PIXELFORMAT_RGB888);
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  EXPECT_EQ(SDL_SoftStretchLinear(from, nullptr, to, nullptr), 0) << SDL_GetError();
  std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height));
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(to->pixels) +
                                                             std::ptrdiff_t(y) * to->pitch);
    std::copy(row, row + width, pixels.begin() + std::ptrdiff_t(y) * width);
  }
  SDL_FreeSurface(to);
  SDL_FreeSurface(from);
  return pixels;
}

int channelDifference(std::uint32_t a, std::uint32_t b) {
  int most = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    most = std::max(most, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
  }
  return most;
}

// The first window's picture is replaced by the program's first frame: the two must not differ.
TEST(StretchedBands, StretchesTheLoadingPictureAsTheProgramsLoadingScreenDoes) {
  const CollectedPicture picture = loadingPicture();
  struct Size {
    int width;
    int height;
  };
  for (const Size size : {Size{1920, 1080}, Size{1366, 768}, Size{800, 480}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    CollectedPicture stretched;
    fl::StretchedBands bands(stretched, size.width, size.height);
    feed(picture, bands, picture.height);
    ASSERT_EQ(stretched.width, size.width);
    ASSERT_EQ(stretched.height, size.height);
    EXPECT_EQ(stretched.nextTop, size.height);
    const std::vector<std::uint32_t> expected = sdlStretch(picture, size.width, size.height);
    // SDL weighs with 7 bits and rounds on its own way: a few levels here and there, unseen.
    int most = 0;
    double sum = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const int difference = channelDifference(stretched.pixels[i], expected[i]);
      most = std::max(most, difference);
      sum += difference;
    }
    EXPECT_LE(most, 8);
    EXPECT_LT(sum / double(expected.size()), 1.0);
  }
}

TEST(StretchedBands, APictureOfTheSizeAskedForGoesThroughUntouched) {
  const CollectedPicture picture = loadingPicture();
  CollectedPicture passed;
  fl::StretchedBands bands(passed, picture.width, picture.height);
  feed(picture, bands, picture.height);
  ASSERT_EQ(passed.bandPixels.size(), std::size_t((picture.height + 15) / 16));
  EXPECT_EQ(passed.bandPixels.front(), picture.pixels.data());
  EXPECT_EQ(passed.pixels, picture.pixels);
}

// A decoder that stops half way has handed over the rows it read: their part of the stretched
// picture comes, as it would have from the whole picture.
TEST(StretchedBands, APictureCutShortGivesThePartItsRowsMake) {
  const CollectedPicture picture = loadingPicture();
  CollectedPicture whole, cut;
  fl::StretchedBands wholeBands(whole, 1920, 1080), cutBands(cut, 1920, 1080);
  feed(picture, wholeBands, picture.height);
  feed(picture, cutBands, 300);
  // 300 rows stretched by 1.8, but for the last, which waits for the row below it.
  EXPECT_GE(cut.nextTop, 537);
  EXPECT_LE(cut.nextTop, 540);
  const auto rows = std::ptrdiff_t(cut.nextTop) * 1920;
  EXPECT_TRUE(std::equal(cut.pixels.begin(), cut.pixels.begin() + rows, whole.pixels.begin()));
}

}  // namespace
