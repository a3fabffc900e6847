#include "core/FontMan.h"

#include <gtest/gtest.h>

#include "support/FontFile.h"

namespace tavrin::core {
namespace {

const std::optional<std::string> kCenter = "center";

TEST(FontMan, SharesOneFormatPerSizeColourWeightAndAlignment) {
  FontMan::init();
  const auto format = FontMan::getFormat(37.5, 0xFFFFFF, true, kCenter);
  EXPECT_EQ(FontMan::getFormat(37.5, 0xFFFFFF, true, kCenter), format);
  for (const auto& other :
       {FontMan::getFormat(40, 0xFFFFFF, true, kCenter), FontMan::getFormat(37.5, 0, true, kCenter),
        FontMan::getFormat(37.5, 0xFFFFFF, false, kCenter),
        FontMan::getFormat(37.5, 0xFFFFFF, true, "left"),
        FontMan::getFormat(37.5, 0xFFFFFF, true, std::nullopt)}) {
    EXPECT_NE(other, format);
  }
  // Values that would read alike if written one after another stay apart.
  EXPECT_NE(FontMan::getFormat(1, 15, false, std::nullopt),
            FontMan::getFormat(11, 5, false, std::nullopt));
  EXPECT_EQ(FontMan::getFormat(1, 15, false, std::nullopt)->color, 15u);
}

TEST(FontMan, FormatsDrawInTheGameFontWithTheValuesAskedFor) {
  testing_support::TempAssets assets;
  testing_support::addGameFont(assets);
  assets.open();
  FontMan::init();
  const auto format = FontMan::getFormat(43.75, 0x123456, true, "right");
  EXPECT_EQ(format->font, "Ruslan Display");
  EXPECT_DOUBLE_EQ(format->size, 43.75);
  EXPECT_EQ(format->color, 0x123456u);
  EXPECT_TRUE(format->bold);
  EXPECT_EQ(format->align, fl::TextFormatAlign::RIGHT);
  EXPECT_EQ(FontMan::getFormat(30, 0, false, std::nullopt)->align, fl::TextFormatAlign::LEFT);
}

TEST(FontMan, WithoutTheFontAssetFormatsNameNoFont) {
  testing_support::TempAssets assets;
  assets.open();
  FontMan::init();
  EXPECT_EQ(FontMan::getFormat(30, 0, false, std::nullopt)->font, "");
}

}  // namespace
}  // namespace tavrin::core
