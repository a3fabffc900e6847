/*
 * Checks the Red theme with a layout suite over screens(), then a 1920×1080 fixture whose run()
 * asserts after every update that exactly one boat pose shows and that both poses share x. The
 * poses swap every 800 ms and the timer keeps no remainder. The boat drifts right at 5 px a second
 * and returns to −w once past the right edge.
 */
#include "game/themes/Red.h"

#include <gtest/gtest.h>

#include "support/ThemeKit.h"

namespace {

using namespace testing_support;
using tavrin::core::Config;
using tavrin::game::themes::Red;
using Fit = Placement::Fit;

class RedLayout : public ::testing::TestWithParam<Screen> {};

TEST_P(RedLayout, TwoBoatPosesShareOnePlaceAndOnlyTheFirstShows) {
  ThemeKit kit("red", GetParam().width, GetParam().height);
  Red theme;
  const auto boatY = [](double, double) { return Config::CENTERY * 1.5; };
  // The second pose stands where the first does, whatever its own size.
  const double firstW = kit.sizeOf("boat0").width * Config::SCALEX;
  const auto boatX = [firstW](double, double) { return firstW / 2; };
  expectLayout(theme, kit,
               {{"back", Fit::STRETCHED, centreX, centreY},
                {"boat0", Fit::STRETCHED, boatX, boatY},
                {"boat1", Fit::STRETCHED, boatX, boatY, false}});
}

INSTANTIATE_TEST_SUITE_P(Screens, RedLayout, screens());

class RedTest : public ::testing::Test {
 protected:
  ThemeKit kit_{"red", 1920, 1080};
  Red theme_;
  std::shared_ptr<tavrin::core::Some> boat0_ = childAt(theme_, 1);
  std::shared_ptr<tavrin::core::Some> boat1_ = childAt(theme_, 2);

  void run(int ticks, int ms) {
    for (int i = 0; i < ticks; ++i) {
      theme_.update(ThemeKit::tick(ms));
      // Two visible() flags differ only when exactly one of them is true.
      ASSERT_NE(boat0_->visible(), boat1_->visible());  // exactly one pose shows
      ASSERT_EQ(boat0_->x(), boat1_->x());
    }
  }
};

TEST_F(RedTest, PosesSwapEvery800MillisecondsAndTheTimerKeepsNoRemainder) {
  run(7, 100);
  EXPECT_TRUE(boat0_->visible());
  run(1, 100);
  EXPECT_TRUE(boat1_->visible());
  run(8, 100);
  EXPECT_TRUE(boat0_->visible());
  // After 16 × 100 ms the timer is at 0 with boat0 showing. The 900 ms tick swaps and restarts at
  // 0, so boat1 then needs eight more 100 ms ticks, not seven.
  run(1, 900);  // swaps, and the 100 ms beyond 800 are dropped
  EXPECT_TRUE(boat1_->visible());
  run(7, 100);
  EXPECT_TRUE(boat1_->visible());
  run(1, 100);
  EXPECT_TRUE(boat0_->visible());
}

TEST_F(RedTest, BoatDriftsFivePixelsASecondAndReturnsFromTheLeft) {
  const double w = boat0_->width();
  run(1, 1000);
  EXPECT_DOUBLE_EQ(boat0_->x(), w / 2 + 5);
  // This moves the boat (w/2 + WIDTH) px, less under 0.005 lost to the int cast. That takes x from
  // w/2 + 5 to about w + WIDTH + 5, past the right edge, so it restarts at −w.
  run(1, int((w / 2 + Config::WIDTH) / 5 * 1000));
  EXPECT_DOUBLE_EQ(boat0_->x(), -w);
}

}  // namespace
