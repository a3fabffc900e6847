/*
 * Tests Star: a sprite that starts at a point, flies toward a target at one pixel per millisecond
 * on each fly call, and fades and spins on the way. fly reports arrival, and reset reuses a star
 * for a new start and target.
 */
#include <gtest/gtest.h>

#include "game/board/Star.h"
#include "support/TestAtlas.h"

namespace {

using namespace testing_support;
using tavrin::game::Star;

class StarTest : public ::testing::Test {
 protected:
  TempAssets assets_;
  std::shared_ptr<tavrin::core::TileMan> tm_ = makeAtlas(assets_, {{"star", 10, 10}});

  static tavrin::core::Param tick(int ms) {
    tavrin::core::Param p;
    p.init(ms, 0, 0);
    return p;
  }
};

TEST_F(StarTest, HeadsStraightForItsTarget) {
  struct Case {
    double tx, ty, vx, vy;
  } cases[] = {{110, 20, 1, 0}, {10, 70, 0, 1}, {-20, -20, -0.6, -0.8}, {10, 20, 0, 0}};
  // Each 1 ms step moves one pixel along the unit vector to the target, so (−20, −20) from (10,
  // 20) gives (−0.6, −0.8), and a target equal to the start gives no movement.
  for (const auto& c : cases) {
    Star star(tm_, "star", 10, 20, c.tx, c.ty);
    EXPECT_FALSE(star.mouseEnabled());
    star.fly(tick(1));
    EXPECT_DOUBLE_EQ(star.x(), 10 + c.vx) << c.tx << "," << c.ty;
    EXPECT_DOUBLE_EQ(star.y(), 20 + c.vy) << c.tx << "," << c.ty;
  }
}

TEST_F(StarTest, FliesAPixelPerMillisecondFadingAndSpinningUntilItArrives) {
  Star star(tm_, "star", 0, 0, 600, 800);  // 1000 px away
  int frames = 1;
  // 33 ms frames: after 30 frames, 990 of the 1000 px are covered, and fly reports arrival.
  while (!star.fly(tick(33))) {
    ASSERT_LT(++frames, 100);
  }
  EXPECT_EQ(frames, 30);  // then within a step of the target on both axes
  EXPECT_NEAR(star.x(), 0.6 * 990, 1e-9);
  EXPECT_NEAR(star.y(), 0.8 * 990, 1e-9);
  EXPECT_NEAR(star.alpha(), 1 - 1.5 * 0.99, 1e-9);  // faded out on the way, yet flying on
  // Half a degree per millisecond: 495° after 990 ms, kept as 135°.
  EXPECT_NEAR(star.rotation(), 495 - 360, 1e-9);

  Star onTarget(tm_, "star", 5, 5, 5, 5);
  // A star already on its target reports arrival only on a frame with elapsed time.
  EXPECT_FALSE(onTarget.fly(tick(0)));
  EXPECT_TRUE(onTarget.fly(tick(33)));
}

TEST_F(StarTest, ResetStartsAPooledStarOpaqueAndKeepsItsSpin) {
  Star star(tm_, "star", 0, 0, 100, 0);
  // 500 ms of flight give 250° of spin, which reset keeps.
  for (int i = 0; i < 5; ++i) star.fly(tick(100));
  star.reset(50, 60, 50, 0);
  EXPECT_DOUBLE_EQ(star.alpha(), 1);
  EXPECT_DOUBLE_EQ(star.x(), 50);
  EXPECT_DOUBLE_EQ(star.y(), 60);
  EXPECT_DOUBLE_EQ(star.rotation(), -110);  // 250 degrees, as the display keeps them
  star.fly(tick(10));
  EXPECT_DOUBLE_EQ(star.x(), 50);  // straight up to the new target
  EXPECT_DOUBLE_EQ(star.y(), 50);
}

}  // namespace
