/*
 * Checks JpegRows::read, which decodes JPEG bytes into bands of ARGB rows for a receiver. Results
 * are compared with a whole-picture decode by BitmapData::fromBytes. The tests also cover inputs
 * that give no bands, a cut picture that gives its first rows, and limits that refuse a picture
 * before any band is sent, with a reason.
 */
#include "platform/first/JpegRows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/BackCppJpeg.h"
#include "platform/display/BitmapData.h"
#include "support/CollectedPicture.h"
#include "support/PictureCorpus.h"

namespace {

using tavrin::core::kBackCppJpeg;
using tavrin::core::kBackCppJpegSize;
using testing_support::CollectedPicture;

TEST(JpegRows, DecodesTheLoadingPictureBandByBandOpaque) {
  // A reference decode of the same bytes, to compare pixels with.
  const auto decoded = fl::BitmapData::fromBytes(kBackCppJpeg, kBackCppJpegSize);
  ASSERT_NE(decoded, nullptr);
  CollectedPicture picture;
  ASSERT_TRUE(fl::JpegRows::read(kBackCppJpeg, kBackCppJpegSize, {}, picture));
  ASSERT_EQ(picture.width, decoded->width());
  ASSERT_EQ(picture.height, decoded->height());
  // The bands together reach the last row.
  EXPECT_EQ(picture.nextTop, picture.height);
  for (const int rows : picture.bandRows) EXPECT_LE(rows, fl::JpegRows::kBandRows);
  // Steps of 7 rows and 13 columns sample the picture instead of checking every pixel.
  for (int y = 0; y < picture.height; y += 7) {
    for (int x = 0; x < picture.width; x += 13) {
      ASSERT_EQ(picture.at(x, y), decoded->getPixel32(x, y)) << x << "," << y;
      // A JPEG has no alpha, so every pixel must be opaque.
      ASSERT_EQ(decoded->getPixel32(x, y) >> 24, 0xFFu);
    }
  }
}

TEST(JpegRows, BytesThatAreNotAPictureGiveNoBands) {
  const std::vector<unsigned char> noise(4096, 0x5A);
  // Only the first 20 bytes, so the picture stops before its data.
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
    EXPECT_FALSE(fl::JpegRows::read(c.bytes, c.size, {}, picture));
    // A refused input must not have started the receiver on any rows.
    EXPECT_TRUE(picture.bandRows.empty());
  }
}

TEST(JpegRows, ACutPictureGivesWhatArrivedWithoutEndingTheProgram) {
  CollectedPicture picture;
  // Only half the bytes. The result is not checked, only that some rows arrived and that the call
  // returned.
  fl::JpegRows::read(kBackCppJpeg, kBackCppJpegSize / 2, {}, picture);
  EXPECT_GT(picture.nextTop, 0);
  EXPECT_LE(picture.nextTop, picture.height);
}

// Limits hold before the work they bound: the picture's size before any pixel, the scans of a
// progressive picture before the next one is read.
TEST(JpegRows, PicturesBeyondTheLimitsAreRefusedWithTheReason) {
  const auto scans = testing_support::pictureCorpus("many-scans.bin");
  const auto progressive = testing_support::pictureCorpus("progressive.bin");
  struct Case {
    const char* what;
    const std::vector<unsigned char>& bytes;
    fl::DecodeLimits limits;
    const char* why;
  };
  // The default limit of 100 scans refuses the 150-scan picture, and a maxSide of 15 refuses the
  // 16 x 16 one.
  for (const Case& c : {Case{"150 scans", scans, {}, "has more than 100 scans"},
                        Case{"16 x 16, 15 allowed",
                             progressive,
                             {.maxSide = 15},
                             "is 16 x 16 pixels, more than 15 a side"}}) {
    SCOPED_TRACE(c.what);
    CollectedPicture picture;
    std::string why;
    EXPECT_FALSE(fl::JpegRows::read(c.bytes.data(), c.bytes.size(), c.limits, picture, &why));
    EXPECT_EQ(why, c.why);
    // No band at all: the limit stopped the read before any pixel was decoded.
    EXPECT_TRUE(picture.bandRows.empty());
  }
  CollectedPicture allowedScans, allowedSize;
  // With a higher scan limit, or with default limits, the same pictures decode, so only the limits
  // caused the refusals above.
  EXPECT_TRUE(fl::JpegRows::read(scans.data(), scans.size(), {.maxScans = 200}, allowedScans));
  EXPECT_TRUE(fl::JpegRows::read(progressive.data(), progressive.size(), {}, allowedSize));
}

}  // namespace
