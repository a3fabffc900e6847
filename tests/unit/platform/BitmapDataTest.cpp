/*
 * Checks fl::BitmapData pixel rules. copyPixels writes source pixels as they are, alpha included,
 * clipped to both bitmaps. A bitmap made without transparency reads every pixel with full alpha.
 * Reads outside the bitmap give zero, and undecodable bytes, empty bytes or a missing file give
 * null.
 */
#include <gtest/gtest.h>

#include "platform/BitmapData.h"

namespace {

TEST(BitmapData, CopyPixelsReplacesWithoutBlendingAndClipsToBothBitmaps) {
  fl::BitmapData source(4, 4, true, 0x80FF0000);
  source.setPixel32(3, 3, 0x00000000);
  fl::BitmapData dest(3, 3, true, 0xFF00FF00);
  // The rectangle {2, 2, 5, 5} runs past the 4x4 source, so only source pixels 2..3 by 2..3 land,
  // on dest 1..2 by 1..2; dest (0, 0) keeps its green.
  dest.copyPixels(source, {2, 2, 5, 5}, {1, 1});
  EXPECT_EQ(dest.getPixel32(0, 0), 0xFF00FF00u);
  EXPECT_EQ(dest.getPixel32(1, 1),
            0x80FF0000u);  // no blending: the half-transparent pixel as it is
  EXPECT_EQ(dest.getPixel32(2, 2), 0x00000000u);  // a transparent pixel replaces too
}

TEST(BitmapData, OpaqueBitmapsKeepFullAlpha) {
  fl::BitmapData opaque(2, 2, false, 0);
  EXPECT_EQ(opaque.getPixel32(0, 0), 0xFF000000u);
  // The alpha byte given as zero reads back as 0xFF, while the colour bytes are kept.
  opaque.setPixel32(1, 1, 0x00123456);
  EXPECT_EQ(opaque.getPixel32(1, 1), 0xFF123456u);
}

TEST(BitmapData, OutsidePixelsReadAsZeroAndBadBytesDecodeToNothing) {
  fl::BitmapData b(2, 2, true, 0xFFFFFFFF);
  EXPECT_EQ(b.getPixel32(-1, 0), 0u);
  EXPECT_EQ(b.getPixel32(2, 0), 0u);
  const std::vector<unsigned char> garbage = {1, 2, 3, 4, 5};
  EXPECT_EQ(fl::BitmapData::fromBytes(garbage), nullptr);
  EXPECT_EQ(fl::BitmapData::fromBytes(std::vector<unsigned char>{}), nullptr);
  EXPECT_EQ(fl::BitmapData::fromFile("/nonexistent/picture.png"), nullptr);
}

}  // namespace
