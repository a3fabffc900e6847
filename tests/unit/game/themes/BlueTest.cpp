#include "game/themes/Blue.h"

#include <gtest/gtest.h>

#include "support/ThemeKit.h"

namespace {

using namespace testing_support;
using tavrin::core::Config;
using tavrin::game::themes::Blue;
using Fit = Placement::Fit;

class BlueLayout : public ::testing::TestWithParam<Screen> {};

TEST_P(BlueLayout, FirstStarsShowTheSecondWaitAndTheCloudStartsOnTheLeft) {
  ThemeKit kit("blue", GetParam().width, GetParam().height);
  Blue theme(kit.sound());
  expectLayout(theme, kit,
               {{"back", Fit::STRETCHED, centreX, centreY},
                {"stars0", Fit::STRETCHED, centreX, centreY},
                {"stars1", Fit::STRETCHED, centreX, centreY, false},
                {"cloud", Fit::UNIFORM, centreX, [](double, double) { return Config::CENTERY; }}});
}

INSTANTIATE_TEST_SUITE_P(Screens, BlueLayout, screens());

class BlueTest : public ::testing::Test {
 protected:
  ThemeKit kit{"blue", 1920, 1080};
  Blue theme{kit.sound()};
  std::shared_ptr<tavrin::core::Some> stars0 = childAt(theme, 1);
  std::shared_ptr<tavrin::core::Some> stars1 = childAt(theme, 2);
  std::shared_ptr<tavrin::core::Some> cloud = childAt(theme, 3);

  // What shows: 0 the first picture alone, 1 the second alone, -1 a cross-fade.
  int showing() const {
    if (stars0->visible() && !stars1->visible()) return 0;
    if (stars1->visible() && !stars0->visible()) return 1;
    return -1;
  }
};

TEST_F(BlueTest, StarPicturesTakeTurnsThroughThreeSecondCrossFades) {
  // 5 s the first alone, 3 s fading, 5 s the second alone, 3 s fading back, and again.
  const int expected[] = {0, -1, 1, -1, 0, -1};
  const int lengths[] = {5000, 3000, 5000, 3000, 5000, 3000};
  for (int phase = 0; phase < 6; ++phase) {
    SCOPED_TRACE(phase);
    for (int ms = 0; ms < lengths[phase]; ms += 100) {
      ASSERT_EQ(showing(), expected[phase]) << ms;
      // Always one picture fully there, or the two adding up to full.
      if (showing() == -1) {
        ASSERT_NEAR(stars0->alpha() + stars1->alpha(), 1, 1e-9);
      } else {
        ASSERT_DOUBLE_EQ((showing() == 0 ? stars0 : stars1)->alpha(), 1);
      }
      theme.update(ThemeKit::tick(100));
    }
  }
}

TEST_F(BlueTest, CrossFadeIsHalfWayAfterOneAndAHalfSeconds) {
  for (int i = 0; i < 50; ++i) theme.update(ThemeKit::tick(100));
  for (int i = 0; i < 15; ++i) theme.update(ThemeKit::tick(100));
  EXPECT_DOUBLE_EQ(stars0->alpha(), 0.5);
  EXPECT_DOUBLE_EQ(stars1->alpha(), 0.5);
}

TEST_F(BlueTest, CloudDriftsTenPixelsASecondLeftAndReentersOnTheRight) {
  const double w = cloud->width();
  theme.update(ThemeKit::tick(1000));
  EXPECT_DOUBLE_EQ(cloud->x(), w / 2 - 10);
  theme.update(ThemeKit::tick(int((w / 2 - 10 + w) / 10 * 1000) + 10));
  EXPECT_DOUBLE_EQ(cloud->x(), w + Config::WIDTH);
}

}  // namespace
