/*
 * Checks fl::FirstPicture::decode, which decodes JPEG bytes of the loading picture and hands rows
 * to a receiver in bands of at most kBandRows rows; CollectedPicture gathers them here. A whole
 * picture must match what BitmapData decodes from the same bytes. Bytes that are not a picture
 * give false and no bands. Half of the bytes still give some top rows without ending the process.
 */
#include "platform/FirstPicture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/BackCppJpeg.h"
#include "platform/BitmapData.h"
#include "support/CollectedPicture.h"

namespace {

using tavrin::core::kBackCppJpeg;
using tavrin::core::kBackCppJpegSize;
using testing_support::CollectedPicture;

TEST(FirstPicture, DecodesTheLoadingPictureBandByBandAsTheProgramDoes) {
  const auto decoded = fl::BitmapData::fromBytes(kBackCppJpeg, kBackCppJpegSize);
  ASSERT_NE(decoded, nullptr);
  CollectedPicture picture;
  ASSERT_TRUE(fl::FirstPicture::decode(kBackCppJpeg, kBackCppJpegSize, picture));
  ASSERT_EQ(picture.width_, decoded->width());
  ASSERT_EQ(picture.height_, decoded->height());
  // nextTop_ equal to the height means the bands covered every row.
  EXPECT_EQ(picture.nextTop_, picture.height_);
  for (const int rows : picture.bandRows_) EXPECT_LE(rows, fl::FirstPicture::kBandRows);
  // Every 7th row and 13th column is sampled, and alpha is masked off so only colour is compared.
  for (int y = 0; y < picture.height_; y += 7) {
    for (int x = 0; x < picture.width_; x += 13) {
      ASSERT_EQ(picture.at(x, y) & 0xFFFFFF, decoded->getPixel32(x, y) & 0xFFFFFF) << x << "," << y;
    }
  }
}

TEST(FirstPicture, BytesThatAreNotAPictureGiveNoBands) {
  const std::vector<unsigned char> noise(4096, 0x5A);
  const std::vector<unsigned char> headerOnly(kBackCppJpeg, kBackCppJpeg + 20);
  struct Case {
    const char* what;
    const unsigned char* bytes;
    std::size_t size;
  };
  for (const Case& c : {Case{"nothing", nullptr, 0}, Case{"noise", noise.data(), noise.size()},
                        Case{"a header alone", headerOnly.data(), headerOnly.size()}}) {
    SCOPED_TRACE(c.what);
    CollectedPicture picture;
    EXPECT_FALSE(fl::FirstPicture::decode(c.bytes, c.size, picture));
    EXPECT_TRUE(picture.bandRows_.empty());
  }
}

TEST(FirstPicture, ACutPictureGivesWhatArrivedWithoutEndingTheProgram) {
  CollectedPicture picture;
  // The return value is not checked here; only that at least one row arrived and none beyond the
  // height.
  fl::FirstPicture::decode(kBackCppJpeg, kBackCppJpegSize / 2, picture);
  EXPECT_GT(picture.nextTop_, 0);
  EXPECT_LE(picture.nextTop_, picture.height_);
}

}  // namespace
