/*
 * Builds a plain Theme on a 1024×600 screen over a temporary atlas of two 40×100 tiles. It checks
 * that the theme makes its own bottle without giving it a parent, sizes the bottle's mask from the
 * tile's 100 px height, and leaves the mouse disabled.
 */
#include <gtest/gtest.h>

#include "core/Config.h"
#include "game/themes/Theme.h"
#include "platform/window/Capabilities.h"
#include "support/TestAtlas.h"

namespace {

using namespace testing_support;

TEST(ThemeTest, BuildsItsOwnBottleOnItsAtlasWithoutShowingIt) {
  fl::Capabilities::setScreenResolution(1024, 600);
  tavrin::core::Config::init();
  TempAssets assets;
  makeAtlas(assets, {{"bottle", 40, 100}, {"vestrel", 40, 100}});
  tavrin::game::themes::Theme theme("test", "img:test_png", "xml/test.xml");
  ASSERT_NE(theme.bottle(), nullptr);
  EXPECT_EQ(theme.bottle()->parent(), nullptr);
  EXPECT_DOUBLE_EQ(theme.bottle()->contents().mask()->height(), 100);  // measured on the tile
  EXPECT_FALSE(theme.mouseEnabled());
}

}  // namespace
