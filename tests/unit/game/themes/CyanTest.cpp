/*
 * Checks the Cyan theme with a layout suite over every screen from screens(), then timing tests on
 * a 1920×1080 fixture. The fixture's run(ticks, ms) calls theme_.update repeatedly and picks
 * children by index in the layout's order: back, up0, down0, fish0, fish1, rays0, rays1. The tests
 * cover the two wave animations stepping together every 500 ms, the rays cross-fading back and
 * forth, and two fish taking turns crossing the screen.
 */
#include "game/themes/Cyan.h"

#include <gtest/gtest.h>

#include "support/ThemeKit.h"

namespace {

using namespace testing_support;
using tavrin::core::Config;
using tavrin::core::SomeAnim;
using tavrin::game::themes::Cyan;
using Fit = Placement::Fit;

class CyanLayout : public ::testing::TestWithParam<Screen> {};

TEST_P(CyanLayout, WavesOnTopAndBottomHiddenFishAndTheFirstRaysShowing) {
  ThemeKit kit("cyan", GetParam().width, GetParam().height);
  Cyan theme;
  // The waves and rays are placed at the config's centre x rather than from their own width.
  const auto middle = [](double, double) { return Config::CENTERX; };
  // The last field gives the starting alpha: rays0 starts opaque and rays1 transparent, and both
  // fish start hidden.
  expectLayout(
      theme, kit,
      {{"back", Fit::STRETCHED, centreX, centreY},
       {"up0", Fit::STRETCHED, middle, centreY},
       {"down0", Fit::STRETCHED, middle, [](double, double h) { return Config::HEIGHT - h / 2; }},
       {"fish0", Fit::STRETCHED, nullptr, nullptr, false},
       {"fish1", Fit::STRETCHED, nullptr, nullptr, false},
       {"rays0", Fit::STRETCHED, middle, centreY, true, 1},
       {"rays1", Fit::STRETCHED, middle, centreY, true, 0}});
}

INSTANTIATE_TEST_SUITE_P(Screens, CyanLayout, screens());

class CyanTest : public ::testing::Test {
 protected:
  ThemeKit kit_{"cyan", 1920, 1080};
  Cyan theme_;
  std::shared_ptr<SomeAnim> up_ = childAt<SomeAnim>(theme_, 1);
  std::shared_ptr<SomeAnim> down_ = childAt<SomeAnim>(theme_, 2);
  std::shared_ptr<tavrin::core::Some> fish0_ = childAt(theme_, 3);
  std::shared_ptr<tavrin::core::Some> fish1_ = childAt(theme_, 4);
  std::shared_ptr<tavrin::core::Some> rays0_ = childAt(theme_, 5);
  std::shared_ptr<tavrin::core::Some> rays1_ = childAt(theme_, 6);

  void run(int ticks, int ms) {
    for (int i = 0; i < ticks; ++i) theme_.update(ThemeKit::tick(ms));
  }
};

TEST_F(CyanTest, BothWavesStepTogetherEvery500Milliseconds) {
  // 499 ms is one short of the 500 ms step, so the frame stays 0. The next 1 ms reaches the step.
  run(1, 499);
  EXPECT_EQ(up_->curFrame(), 0);
  run(1, 1);
  EXPECT_EQ(up_->curFrame(), 1);
  EXPECT_EQ(down_->curFrame(), 1);
  // The 700 ms tick steps to frame 2 and the timer restarts at 0, not at 200. If the 200 ms were
  // carried, the next 499 ms would reach frame 3.
  run(1, 700);  // no remainder is carried
  run(1, 499);
  EXPECT_EQ(up_->curFrame(), 2);
}

TEST_F(CyanTest, RaysCrossFadeOverThreeSecondsOfClockAndThenTheOtherFades) {
  // 15 ticks of 100 ms are halfway through the 3 s fade, so both alphas are 0.5.
  run(15, 100);
  EXPECT_NEAR(rays0_->alpha(), 0.5, 1e-9);
  EXPECT_NEAR(rays1_->alpha(), 0.5, 1e-9);
  // 1500 + 1400 = 2900 ms, still short of 3 s, so rays0 has not gone yet.
  run(1, 1400);
  EXPECT_GT(rays0_->alpha(), 0);
  run(1, 200);  // past 3 s: the first picture is gone, the second fully there
  EXPECT_DOUBLE_EQ(rays0_->alpha(), 0);
  EXPECT_DOUBLE_EQ(rays1_->alpha(), 1);
  // The 100 ms beyond 3 s is not carried. Ten more 100 ms ticks therefore take rays1 down by
  // exactly a third while rays0 rises to match.
  run(10, 100);
  EXPECT_NEAR(rays1_->alpha(), 1 - 1.0 / 3, 1e-6);
  EXPECT_NEAR(rays0_->alpha() + rays1_->alpha(), 1, 1e-9);
}

TEST_F(CyanTest, FishTakeTurnsAPixelPerFrameFiveSecondsApart) {
  // The first fish is due at 5000 ms. After 49 ticks it is still hidden; the 50th shows it at x =
  // −w with y in [200, 400).
  run(49, 100);
  EXPECT_FALSE(fish0_->visible());
  run(1, 100);
  ASSERT_TRUE(fish0_->visible());
  const double w = fish0_->width();
  EXPECT_DOUBLE_EQ(fish0_->x(), -w);
  EXPECT_GE(fish0_->y(), 200);
  EXPECT_LT(fish0_->y(), 400);
  // One pixel per call, whatever the tick.
  run(1, 5);
  run(1, 500);
  EXPECT_DOUBLE_EQ(fish0_->x(), -w + 2);
  int calls = 2;
  // Each 1000 ms call still moves the fish only 1 px, and the cap of 10000 calls ends the loop if
  // it never hides. It swims from −w until past w + WIDTH; for w = 100 on a width of 1920, that is
  // int(2120) + 1 = 2121 calls.
  while (fish0_->visible() && calls < 10000) {
    run(1, 1000);  // long ticks do not let the other fish start while this one swims
    EXPECT_FALSE(fish1_->visible());
    ++calls;
  }
  EXPECT_EQ(calls, int(2 * w + Config::WIDTH) + 1);
  // The second fish waits its own 5 s after the first has gone. It then enters from the right at w
  // + WIDTH and moves 1 px left per call.
  run(49, 100);
  EXPECT_FALSE(fish1_->visible());
  run(1, 100);
  ASSERT_TRUE(fish1_->visible());
  EXPECT_DOUBLE_EQ(fish1_->x(), fish1_->width() + Config::WIDTH);
  run(1, 33);
  EXPECT_DOUBLE_EQ(fish1_->x(), fish1_->width() + Config::WIDTH - 1);
}

}  // namespace
