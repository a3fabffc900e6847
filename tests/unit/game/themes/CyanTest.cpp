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
  Cyan theme(kit.sound());
  const auto middle = [](double, double) { return Config::CENTERX; };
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
  ThemeKit kit{"cyan", 1920, 1080};
  Cyan theme{kit.sound()};
  std::shared_ptr<SomeAnim> up = childAt<SomeAnim>(theme, 1);
  std::shared_ptr<SomeAnim> down = childAt<SomeAnim>(theme, 2);
  std::shared_ptr<tavrin::core::Some> fish0 = childAt(theme, 3);
  std::shared_ptr<tavrin::core::Some> fish1 = childAt(theme, 4);
  std::shared_ptr<tavrin::core::Some> rays0 = childAt(theme, 5);
  std::shared_ptr<tavrin::core::Some> rays1 = childAt(theme, 6);

  void run(int ticks, int ms) {
    for (int i = 0; i < ticks; ++i) theme.update(ThemeKit::tick(ms));
  }
};

TEST_F(CyanTest, BothWavesStepTogetherEvery500Milliseconds) {
  run(1, 499);
  EXPECT_EQ(up->curFrame(), 0);
  run(1, 1);
  EXPECT_EQ(up->curFrame(), 1);
  EXPECT_EQ(down->curFrame(), 1);
  run(1, 700);  // no remainder is carried
  run(1, 499);
  EXPECT_EQ(up->curFrame(), 2);
}

TEST_F(CyanTest, RaysCrossFadeOverThreeSecondsOfClockAndThenTheOtherFades) {
  run(15, 100);
  EXPECT_NEAR(rays0->alpha(), 0.5, 1e-9);
  EXPECT_NEAR(rays1->alpha(), 0.5, 1e-9);
  run(1, 1400);
  EXPECT_GT(rays0->alpha(), 0);
  run(1, 200);  // past 3 s: the first picture is gone, the second fully there
  EXPECT_DOUBLE_EQ(rays0->alpha(), 0);
  EXPECT_DOUBLE_EQ(rays1->alpha(), 1);
  run(10, 100);
  EXPECT_NEAR(rays1->alpha(), 1 - 1.0 / 3, 1e-6);
  EXPECT_NEAR(rays0->alpha() + rays1->alpha(), 1, 1e-9);
}

TEST_F(CyanTest, FishTakeTurnsAPixelPerFrameFiveSecondsApart) {
  run(49, 100);
  EXPECT_FALSE(fish0->visible());
  run(1, 100);
  ASSERT_TRUE(fish0->visible());
  const double w = fish0->width();
  EXPECT_DOUBLE_EQ(fish0->x(), -w);
  EXPECT_GE(fish0->y(), 200);
  EXPECT_LT(fish0->y(), 400);
  // One pixel per call, whatever the tick.
  run(1, 5);
  run(1, 500);
  EXPECT_DOUBLE_EQ(fish0->x(), -w + 2);
  int calls = 2;
  while (fish0->visible() && calls < 10000) {
    run(1, 1000);  // long ticks do not let the other fish start while this one swims
    EXPECT_FALSE(fish1->visible());
    ++calls;
  }
  EXPECT_EQ(calls, int(2 * w + Config::WIDTH) + 1);
  run(49, 100);
  EXPECT_FALSE(fish1->visible());
  run(1, 100);
  ASSERT_TRUE(fish1->visible());
  EXPECT_DOUBLE_EQ(fish1->x(), fish1->width() + Config::WIDTH);
  run(1, 33);
  EXPECT_DOUBLE_EQ(fish1->x(), fish1->width() + Config::WIDTH - 1);
}

}  // namespace
