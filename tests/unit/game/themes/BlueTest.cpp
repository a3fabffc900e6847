/*
 * Checks the Blue theme in two ways. A parameterised suite checks where each child is placed on
 * every screen size from screens(), and a fixture on a 1920×1080 kit drives theme_.update with
 * fixed ticks to time the star cross-fade and the cloud's drift. The fixture picks children by
 * index, so it relies on the order the layout test lists: back, stars0, stars1, cloud. Both the
 * fixture and the layout test make the kit before the theme; in the fixture that follows from kit_
 * being declared first.
 */
#include "game/themes/Blue.h"

#include <gtest/gtest.h>

#include "support/ThemeKit.h"

namespace {

using namespace testing_support;
using tavrin::core::Config;
using tavrin::game::themes::Blue;
using Fit = Placement::Fit;

class BlueLayout : public ::testing::TestWithParam<Screen> {};

// stars1 is expected to start hidden. The cloud's y is the config's centre rather than anything
// derived from its own height.
TEST_P(BlueLayout, FirstStarsShowTheSecondWaitAndTheCloudStartsOnTheLeft) {
  ThemeKit kit("blue", GetParam().width, GetParam().height);
  Blue theme;
  expectLayout(theme, kit,
               {{"back", Fit::STRETCHED, centreX, centreY},
                {"stars0", Fit::STRETCHED, centreX, centreY},
                {"stars1", Fit::STRETCHED, centreX, centreY, false},
                {"cloud", Fit::UNIFORM, centreX, [](double, double) { return Config::CENTERY; }}});
}

INSTANTIATE_TEST_SUITE_P(Screens, BlueLayout, screens());

class BlueTest : public ::testing::Test {
 protected:
  ThemeKit kit_{"blue", 1920, 1080};
  Blue theme_;
  std::shared_ptr<tavrin::core::Some> stars0_ = childAt(theme_, 1);
  std::shared_ptr<tavrin::core::Some> stars1_ = childAt(theme_, 2);
  std::shared_ptr<tavrin::core::Some> cloud_ = childAt(theme_, 3);

  // What shows: 0 the first picture alone, 1 the second alone, -1 a cross-fade.
  int showing() const {
    // When both pictures are visible, or neither is, the state reads as -1. The test then relies
    // on the alpha sum to tell a real cross-fade.
    if (stars0_->visible() && !stars1_->visible()) return 0;
    if (stars1_->visible() && !stars0_->visible()) return 1;
    return -1;
  }
};

TEST_F(BlueTest, StarPicturesTakeTurnsThroughThreeSecondCrossFades) {
  // 5 s the first alone, 3 s fading, 5 s the second alone, 3 s fading back, and again.
  const int expected[] = {0, -1, 1, -1, 0, -1};
  // The phase lengths are in ms. With 100 ms steps, each phase is checked 50 or 30 times; for
  // example, 5000 / 100 = 50 checks with stars0 alone.
  const int lengths[] = {5000, 3000, 5000, 3000, 5000, 3000};
  for (int phase = 0; phase < 6; ++phase) {
    SCOPED_TRACE(phase);
    for (int ms = 0; ms < lengths[phase]; ms += 100) {
      ASSERT_EQ(showing(), expected[phase]) << ms;
      // Always one picture fully there, or the two adding up to full.
      if (showing() == -1) {
        // During a fade the alphas are complementary, so their sum must stay at 1 within 1e-9.
        ASSERT_NEAR(stars0_->alpha() + stars1_->alpha(), 1, 1e-9);
      } else {
        ASSERT_DOUBLE_EQ((showing() == 0 ? stars0_ : stars1_)->alpha(), 1);
      }
      // The update comes after the checks, so the first check sees the state at time 0.
      theme_.update(ThemeKit::tick(100));
    }
  }
}

TEST_F(BlueTest, CrossFadeIsHalfWayAfterOneAndAHalfSeconds) {
  // 50 ticks of 100 ms finish the 5 s stand of the first picture. 15 more put it 1.5 s into the 3
  // s fade, so each alpha should be exactly 0.5.
  for (int i = 0; i < 50; ++i) theme_.update(ThemeKit::tick(100));
  for (int i = 0; i < 15; ++i) theme_.update(ThemeKit::tick(100));
  EXPECT_DOUBLE_EQ(stars0_->alpha(), 0.5);
  EXPECT_DOUBLE_EQ(stars1_->alpha(), 0.5);
}

TEST_F(BlueTest, CloudDriftsTenPixelsASecondLeftAndReentersOnTheRight) {
  const double w = cloud_->width();
  theme_.update(ThemeKit::tick(1000));
  // The cloud starts at half its width, and one 1000 ms tick moves it 10 px left.
  EXPECT_DOUBLE_EQ(cloud_->x(), w / 2 - 10);
  // The tick covers (w/2 − 10 + w) / 10 s plus 10 ms, which takes x just past −w. For w = 400 that
  // is 590 px, so the tick is 59010 ms. The cloud is then set to w + WIDTH exactly, with no
  // overshoot carried.
  theme_.update(ThemeKit::tick(int((w / 2 - 10 + w) / 10 * 1000) + 10));
  EXPECT_DOUBLE_EQ(cloud_->x(), w + Config::WIDTH);
}

}  // namespace
