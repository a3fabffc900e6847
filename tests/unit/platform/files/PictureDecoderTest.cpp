/*
 * Checks that pictures are refused or decoded by their content and by what kind of file holds
 * them. Byte buffers go through BitmapData::fromBytes. Paths go through PictureDecoder::decodeFile
 * into DecodedPixels, which BitmapData::fromPixels then turns into a bitmap. Every refusal must
 * also fill in its reason.
 */
#include "platform/files/PictureDecoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/files/DecodedPixels.h"
#include "support/PictureCorpus.h"
#include "support/TempAssets.h"

namespace {

using testing_support::hangingPictures;
using testing_support::pictureCorpus;

// Damaged ancillary chunks whose length reaches past the end: a decoder that takes a short read
// for data goes round the same chunk for ever.
TEST(PictureDecoder, PicturesThatOnceHungADecoderAreRefused) {
  const auto hanging = hangingPictures();
  // An empty corpus would let the loop below pass without checking anything.
  ASSERT_FALSE(hanging.empty());
  for (const std::string& name : hanging) {
    SCOPED_TRACE(name);
    const auto bytes = pictureCorpus(name);
    std::string why;
    EXPECT_EQ(fl::BitmapData::fromBytes(bytes, &why), nullptr);
    EXPECT_FALSE(why.empty());
  }
}

TEST(PictureDecoder, FilesAreReadOnlyWhenRegularAndDecodedWhateverTheirKind) {
  testing_support::TempAssets assets;
  // The left three columns and the right three hold different pixels, one of them half
  // transparent, so a later pixel check can tell which side was read.
  assets.picture("a.png", 6, 4, [](int x, int) { return x < 3 ? 0xFF0000FFu : 0x80FF0000u; });
  assets.picture("a.jpg", 6, 4, [](int, int) { return 0xFF808080u; });
  // Three hundred bytes of 'x' named .png: the extension alone must not make them a picture.
  assets.write("noise.png", std::string(300, 'x'));
  struct Case {
    const char* what;
    std::string path;
    const char* why;  // empty when the file decodes
  };
  for (const Case& c :
       {Case{"PNG", (assets.dir() / "a.png").string(), ""},
        Case{"JPEG", (assets.dir() / "a.jpg").string(), ""},
        Case{"neither", (assets.dir() / "noise.png").string(), "is not a PNG or JPEG picture"},
        Case{"missing", (assets.dir() / "none.png").string(), "does not exist"},
        Case{"a folder", assets.dir().string(), "is not a regular file"},
        Case{"a device", "/dev/zero", "is not a regular file"}}) {
    SCOPED_TRACE(c.what);
    fl::DecodedPixels pixels;
    std::string why;
    // The bound 1 << 20 (1048576) is far above the size of these small test files.
    const bool decoded = fl::PictureDecoder::decodeFile(c.path, 1 << 20, {}, pixels, &why);
    EXPECT_EQ(why, c.why);
    const auto bitmap = fl::BitmapData::fromPixels(pixels);
    // A successful decode must leave pixels that fromPixels accepts, and a refused one pixels that
    // it turns down.
    ASSERT_EQ(decoded, bitmap != nullptr);
    if (decoded) {
      EXPECT_EQ(bitmap->width(), 6);
      EXPECT_EQ(bitmap->height(), 4);
    }
  }
  fl::DecodedPixels pixels;
  ASSERT_TRUE(
      fl::PictureDecoder::decodeFile((assets.dir() / "a.png").string(), 1 << 20, {}, pixels));
  const auto png = fl::BitmapData::fromPixels(pixels);
  // (0, 0) lies in the left part and (5, 3) in the right, so both pixels, alpha included, must
  // come back exactly.
  EXPECT_EQ(png->getPixel32(0, 0), 0xFF0000FFu);
  EXPECT_EQ(png->getPixel32(5, 3), 0x80FF0000u);
}

}  // namespace
