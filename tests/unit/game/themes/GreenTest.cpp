/*
 * Checks the Green theme with a layout suite over screens(), then a 1920×1080 fixture. The fixture
 * picks cloud0, cloud1 and the leaves animation by their index in the layout's order. Both clouds
 * drift left at 5 px a second and are moved to the right of the screen once they pass their own
 * width off the left edge. The leaves step a frame every 400 ms and loop over six frames.
 */
#include "game/themes/Green.h"

#include <gtest/gtest.h>

#include "support/ThemeKit.h"

namespace {

using namespace testing_support;
using tavrin::core::Config;
using tavrin::core::SomeAnim;
using tavrin::game::themes::Green;
using Fit = Placement::Fit;

class GreenLayout : public ::testing::TestWithParam<Screen> {};

TEST_P(GreenLayout, CloudsBetweenATreeInEachTopCorner) {
  ThemeKit kit("green", GetParam().width, GetParam().height);
  Green theme;
  expectLayout(theme, kit,
               {{"back", Fit::STRETCHED, centreX, centreY},
                {"cloud0", Fit::STRETCHED, [](double, double) { return Config::CENTERX; }, centreY},
                {"cloud1", Fit::STRETCHED, [](double w, double) { return w + Config::WIDTH; },
                 [](double, double h) { return h / 2 + Config::HEIGHT / 10.0; }},
                {"tree_left", Fit::STRETCHED, centreX, centreY},
                {"leaves0", Fit::STRETCHED, centreX, centreY},
                {"tree_right", Fit::STRETCHED,
                 [](double w, double) { return Config::WIDTH - w / 2; }, centreY}});
}

INSTANTIATE_TEST_SUITE_P(Screens, GreenLayout, screens());

class GreenTest : public ::testing::Test {
 protected:
  ThemeKit kit_{"green", 1920, 1080};
  Green theme_;
  std::shared_ptr<tavrin::core::Some> cloud0_ = childAt(theme_, 1);
  std::shared_ptr<tavrin::core::Some> cloud1_ = childAt(theme_, 2);
  std::shared_ptr<SomeAnim> leaves_ = childAt<SomeAnim>(theme_, 4);
};

TEST_F(GreenTest, CloudsDriftLeftAndReenterOnTheRightOnceWhollyGone) {
  theme_.update(ThemeKit::tick(1000));
  EXPECT_DOUBLE_EQ(cloud0_->x(), Config::CENTERX - 5);
  EXPECT_DOUBLE_EQ(cloud1_->x(), cloud1_->width() + Config::WIDTH - 5);
  const double w = cloud0_->width();
  // Just short of wholly gone, then past it.
  theme_.update(ThemeKit::tick(int((Config::CENTERX - 5 + w) / 5 * 1000) - 1));
  EXPECT_LT(cloud0_->x(), -w + 0.01);
  EXPECT_GE(cloud0_->x(), -w);
  // 10 ms more takes the cloud past −w. It is then placed at w + WIDTH with no overshoot carried.
  theme_.update(ThemeKit::tick(10));
  EXPECT_DOUBLE_EQ(cloud0_->x(), w + Config::WIDTH);
}

TEST_F(GreenTest, LeavesShowTheirNextFrameEvery400Milliseconds) {
  const int expected[] = {1, 2, 3, 4, 5, 0, 1};
  for (int frame : expected) {
    // 399 ms is one short of the 400 ms step, so the frame has not changed yet; the 1 ms after
    // reaches it. After frame 5 the count goes back to 0.
    theme_.update(ThemeKit::tick(399));
    EXPECT_NE(leaves_->curFrame(), frame);
    theme_.update(ThemeKit::tick(1));
    EXPECT_EQ(leaves_->curFrame(), frame);
  }
}

}  // namespace
