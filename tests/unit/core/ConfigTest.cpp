/*
 * Sets a screen size and runs Config::init, then compares the derived layout values with worked
 * numbers. The values stay fixed until the next init.
 */
#include "core/Config.h"

#include <gtest/gtest.h>

#include "platform/window/Capabilities.h"

namespace tavrin::core {
namespace {

class ConfigTest : public ::testing::Test {
 protected:
  // Puts the design resolution back so that later tests start from 1024x600.
  void TearDown() override { fl::Capabilities::setScreenResolution(1024, 600); }
};

TEST_F(ConfigTest, ScalesFollowTheNarrowerSideOfTheScreen) {
  struct Case {
    int width, height;
    double scaleX, scaleY, scale, fscale;
    int centerX, centerY;
  };
  // SCALEX is width/1024 and SCALEY is height/600. SCALE is the smaller of the two and FSCALE is
  // 1.25 times SCALE. The centre is half of each side, rounded down. For example, 1280x1024 gives
  // 1.25 and about 1.7067, so SCALE is 1.25, and 1365x767 gives CENTERX 682.
  for (const Case& c :
       {Case{1024, 600, 1, 1, 1, 1.25, 512, 300}, Case{1920, 1080, 1.875, 1.8, 1.8, 2.25, 960, 540},
        Case{1366, 768, 1.333984375, 1.28, 1.28, 1.6, 683, 384},
        Case{1280, 1024, 1.25, 1.7066666666666668, 1.25, 1.5625, 640, 512},
        Case{1365, 767, 1.3330078125, 767.0 / 600, 767.0 / 600, 1.25 * 767.0 / 600, 682, 383}}) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    fl::Capabilities::setScreenResolution(c.width, c.height);
    Config::init();

    EXPECT_EQ(Config::WIDTH, c.width);
    EXPECT_EQ(Config::HEIGHT, c.height);
    EXPECT_DOUBLE_EQ(Config::SCALEX, c.scaleX);
    EXPECT_DOUBLE_EQ(Config::SCALEY, c.scaleY);
    EXPECT_DOUBLE_EQ(Config::SCALE, c.scale);
    EXPECT_DOUBLE_EQ(Config::FSCALE, c.fscale);
    EXPECT_EQ(Config::CENTERX, c.centerX);
    EXPECT_EQ(Config::CENTERY, c.centerY);
  }
}

TEST_F(ConfigTest, DesignValuesAndPositionsAreFixed) {
  fl::Capabilities::setScreenResolution(1920, 1080);
  Config::init();

  EXPECT_EQ(Config::WIDTH_IMG, 1024);
  EXPECT_EQ(Config::HEIGHT_IMG, 600);
  EXPECT_EQ(Config::FSIZE, 35);
  EXPECT_EQ(Config::IMGPATH, "img1024x600");
  EXPECT_EQ(Config::XMLPATH, "xml1024x600");
  EXPECT_DOUBLE_EQ(Config::BOARD.x, 0.46);
  EXPECT_DOUBLE_EQ(Config::BOARD.y, 0.1);
  EXPECT_DOUBLE_EQ(Config::BOTTLE.x, 0.2);
  EXPECT_DOUBLE_EQ(Config::BOTTLE.y, 0.48);
}

TEST_F(ConfigTest, ALaterChangeOfTheScreenChangesNothing) {
  fl::Capabilities::setScreenResolution(1920, 1080);
  Config::init();
  // This change comes after init, so the values must still be the ones read from 1920x1080.
  fl::Capabilities::setScreenResolution(800, 600);

  EXPECT_EQ(Config::WIDTH, 1920);
  EXPECT_DOUBLE_EQ(Config::SCALE, 1.8);
}

}  // namespace
}  // namespace tavrin::core
