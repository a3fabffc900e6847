/*
 * Checks the Orange theme with a layout suite over screens(), then a 1920×1080 fixture that holds
 * the two foliage pictures and the leaf animation by their layout index. foliage() folds the two
 * pictures into one of three looks (0 neither, 1 the first, 2 the second), which change at random
 * every 600 ms. The leaf waits 30 s, then follows a turning loop that drifts right. Once it has
 * left the screen it waits another 30 s and flies with its other frame.
 */
#include "game/themes/Orange.h"

#include <gtest/gtest.h>

#include <set>

#include "support/ThemeKit.h"

namespace {

using namespace testing_support;
using tavrin::core::Config;
using tavrin::core::SomeAnim;
using tavrin::game::themes::Orange;
using Fit = Placement::Fit;

class OrangeLayout : public ::testing::TestWithParam<Screen> {};

TEST_P(OrangeLayout, TreeAndItsHiddenFoliageOnTheLeftEdgeAndAHiddenLeaf) {
  ThemeKit kit("orange", GetParam().width, GetParam().height);
  Orange theme;
  const auto treeY = [](double, double) { return Config::CENTERY * 1.5; };
  expectLayout(theme, kit,
               {{"back", Fit::STRETCHED, centreX, centreY},
                {"tree", Fit::STRETCHED, centreX, treeY},
                {"tree_leaves0", Fit::STRETCHED, centreX, treeY, false},
                {"tree_leaves1", Fit::STRETCHED, centreX, treeY, false},
                {"leaf0", Fit::UNIFORM, nullptr, nullptr, false}});
}

INSTANTIATE_TEST_SUITE_P(Screens, OrangeLayout, screens());

class OrangeTest : public ::testing::Test {
 protected:
  ThemeKit kit_{"orange", 1920, 1080};
  Orange theme_;
  std::shared_ptr<tavrin::core::Some> leaves0_ = childAt(theme_, 2);
  std::shared_ptr<tavrin::core::Some> leaves1_ = childAt(theme_, 3);
  std::shared_ptr<SomeAnim> leaf_ = childAt<SomeAnim>(theme_, 4);

  // This checks leaves0 first, so it would read 1 if both showed. The test asserts separately that
  // they never do.
  int foliage() const { return leaves0_->visible() ? 1 : leaves1_->visible() ? 2 : 0; }
  void run(int ticks, int ms) {
    for (int i = 0; i < ticks; ++i) theme_.update(ThemeKit::tick(ms));
  }
};

TEST_F(OrangeTest, FoliageTakesARandomOneOfThreeLooksEvery600Milliseconds) {
  std::set<int> seen;
  // Over 60 rounds, all three looks are expected to come up at least once.
  for (int i = 0; i < 60; ++i) {
    run(1, 600);
    ASSERT_FALSE(leaves0_->visible() && leaves1_->visible());
    seen.insert(foliage());
    // Nothing changes before the next 600 ms have passed.
    const int now = foliage();
    // 599 ms after a change the look must still be the one just chosen. The following 1 ms
    // completes the 600 ms.
    run(1, 599);
    ASSERT_EQ(foliage(), now);
    run(1, 1);
    seen.insert(foliage());
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST_F(OrangeTest, TheLeafStartsAfter30SecondsAndLoopsUpFirstWhileItsLoopDriftsRight) {
  // 29999 ms leaves the leaf hidden. The next 1 ms reaches 30 s, and the leaf appears at x = −w on
  // frame 1.
  run(29, 1000);
  run(1, 999);
  EXPECT_FALSE(leaf_->visible());
  run(1, 1);
  ASSERT_TRUE(leaf_->visible());
  EXPECT_EQ(leaf_->curFrame(), 1);
  const double w = leaf_->width();
  EXPECT_DOUBLE_EQ(leaf_->x(), -w);
  const double centreY = leaf_->y();
  EXPECT_GE(centreY, 0);
  EXPECT_LT(centreY, Config::HEIGHT);

  // Under 15 ms a tick does not move the leaf along its loop; only the loop drifts.
  run(1, 10);
  const double driftPerMs = Config::SCALEX * 0.5;
  // After a 10 ms tick, x is 200 − w plus a drift of 10 × SCALEX × 0.5. y stays put because the
  // loop itself has not moved.
  EXPECT_NEAR(leaf_->x(), 200 - w + 10 * driftPerMs, 1e-9);
  EXPECT_NEAR(leaf_->y(), centreY, 1e-9);
  run(1, 10);
  EXPECT_NEAR(leaf_->y(), centreY, 1e-9);
  // At 33 ms it turns 2 degrees per call, upwards first.
  run(1, 33);
  EXPECT_NEAR(leaf_->y(), centreY, 1e-9);
  run(1, 33);
  EXPECT_LT(leaf_->y(), centreY);
  // Rotation grows with every ms of tick, short ticks included, at 0.125 per ms: (10 + 10 + 33 +
  // 33) × 0.125 = 10.75.
  EXPECT_NEAR(leaf_->rotation(), (10 + 10 + 33 + 33) * 0.125, 1e-9);
}

TEST_F(OrangeTest, TheNextFlightStarts30SecondsAfterTheLeafHasLeft) {
  run(30, 1000);
  ASSERT_TRUE(leaf_->visible());
  int calls = 0;
  // The cap of 10000 calls ends the loop if the leaf never hides. The leaf is found hidden only
  // once it is past w + WIDTH.
  while (leaf_->visible() && calls < 10000) {
    run(1, 33);
    ++calls;
  }
  ASSERT_FALSE(leaf_->visible());
  EXPECT_GT(leaf_->x(), leaf_->width() + Config::WIDTH);
  // The 30 s wait counts from the moment the leaf left, just as the first flight counted from the
  // start.
  run(29, 1000);
  run(1, 999);
  EXPECT_FALSE(leaf_->visible());
  run(1, 1);
  EXPECT_TRUE(leaf_->visible());
  EXPECT_EQ(leaf_->curFrame(), 0);  // each flight shows the other frame
}

}  // namespace
