/*
 * Tests a ball on the board. It takes its tile from the atlas as style plus colour name. It stands
 * on a cell whose column and row give both its position, 60 pixels a cell, and its index fxy =
 * column * 9 + row. It grows from 0.3 to full size, pulses while selected, and can be moved,
 * landed and reset for reuse.
 */
#include <gtest/gtest.h>

#include "game/board/Ball.h"
#include "game/board/Cell.h"
#include "support/TestAtlas.h"

namespace {

using namespace testing_support;
using tavrin::game::Ball;
using tavrin::game::Cell;

class BallTest : public ::testing::Test {
 protected:
  TempAssets assets_;
  std::shared_ptr<tavrin::core::TileMan> tm_ = makeAtlas(
      assets_,
      {{"cell", 60, 60}, {"balls_red", 60, 60}, {"balls_cyan", 60, 60}, {"gems_cyan", 60, 60}});
  // Cell (2, 3) is index 2 * 9 + 3 = 21 at (120, 180); cell (8, 0) is index 72 at (480, 0).
  Cell cell_{tm_, "cell", 2, 3};
  Cell other_{tm_, "cell", 8, 0};

  // Builds a Param with a step of ms milliseconds and the pointer at (0, 0), as the ball's update
  // receives it.
  static tavrin::core::Param tick(int ms) {
    tavrin::core::Param p;
    p.init(ms, 0, 0);
    return p;
  }
  std::shared_ptr<fl::BitmapData> shownTile(const Ball& ball) {
    // The shown tile is the bitmap of the ball's first child.
    return std::dynamic_pointer_cast<fl::Bitmap>(ball.getChildAt(0))->bitmapData();
  }
};

TEST_F(BallTest, StartsSmallOnItsCellAndIgnoresClicks) {
  Ball ball(tm_, "balls", 1, cell_);
  EXPECT_DOUBLE_EQ(ball.scale(), 0.3);
  EXPECT_DOUBLE_EQ(ball.x(), 120);
  EXPECT_DOUBLE_EQ(ball.y(), 180);
  EXPECT_EQ(ball.fxy(), 21);
  EXPECT_FALSE(ball.mouseEnabled());
  // Colour 1 maps to the style's "red" tile.
  EXPECT_EQ(shownTile(ball), tm_->get("balls_red"));
}

TEST_F(BallTest, ShowsItsColourInItsStyle) {
  Ball ball(tm_, "balls", 5, cell_);
  EXPECT_EQ(shownTile(ball), tm_->get("balls_cyan"));
  ball.updateStyle("gems");
  EXPECT_EQ(shownTile(ball), tm_->get("gems_cyan"));
}

TEST_F(BallTest, GrowsInStepsOfATenthUntilExactlyFullSize) {
  Ball ball(tm_, "balls", 1, cell_);
  int calls = 1;
  ASSERT_FALSE(ball.grow());
  EXPECT_NEAR(ball.scale(), 0.4, 1e-12);
  while (!ball.grow()) {
    ASSERT_LT(ball.scale(), 1);
    ++calls;
  }
  ++calls;
  // Seven steps from 0.3 end a hair below 1 in double precision, so an eighth is needed.
  EXPECT_EQ(calls, 8);
  EXPECT_EQ(ball.scale(), 1);
  EXPECT_FALSE(ball.mouseEnabled());  // the joining wave switches clicks on, not the growth
}

TEST_F(BallTest, SelectedBallPulsesBetweenFullSizeAndATenthMore) {
  Ball ball(tm_, "balls", 1, cell_);
  // gmo turns clicks on, as the last test shows, before the ball is selected.
  ball.gmo();
  ball.select();
  // While selected, the scale rises by a tenth over 300 ms and falls back over the next 300: a
  // third of a tenth, about 0.0333, for each 100 ms step.
  const double expected[] = {1.0333, 1.0667, 1.1, 1.0667, 1.0333, 1.0, 1.0333};
  for (double scale : expected) {
    // update returns 0 at every step of the pulse.
    EXPECT_EQ(ball.update(tick(100)), 0);
    EXPECT_NEAR(ball.scale(), scale, 1e-4);
  }
  ball.update(tick(150));
  ball.unselect();
  // Unselecting restores full size, whatever the pulse had reached.
  EXPECT_EQ(ball.scale(), 1);
  EXPECT_EQ(ball.state(), Ball::State::STATE_NONE);
}

// A ball is unselected as it starts to walk, while its pulse time may stand at a bound; the
// board updates it on every step of its walk.
TEST_F(BallTest, UnselectedBallStaysAtRestWhateverItsPulseTime) {
  // 0 and 300 ms are the two ends of the pulse, where the scale is 1 and 1.1.
  for (int ms : {0, 300}) {
    Ball ball(tm_, "balls", 1, cell_);
    ball.gmo();
    ball.select();
    ball.update(tick(ms));
    ball.unselect();
    for (int frame = 0; frame < 10; ++frame) ball.update(tick(33));
    EXPECT_EQ(ball.scale(), 1) << "pulse time " << ms;
    EXPECT_EQ(ball.state(), Ball::State::STATE_NONE);
  }
}

TEST_F(BallTest, MovesLandsAndIsReusedFromThePool) {
  Ball ball(tm_, "balls", 1, cell_);
  ball.move(other_);
  // Moving sets the new cell index and the position at once.
  EXPECT_EQ(ball.fxy(), 72);
  EXPECT_DOUBLE_EQ(ball.x(), 480);
  EXPECT_DOUBLE_EQ(ball.y(), 0);
  EXPECT_EQ(ball.fxyOld(), 0);
  ball.land();
  // land records the current cell as the old one.
  EXPECT_EQ(ball.fxyOld(), 72);

  ball.gmo();
  EXPECT_TRUE(ball.mouseEnabled());
  // reset readies a used ball for a new colour and cell as if it were newly built.
  ball.reset("balls", 5, cell_);
  EXPECT_EQ(ball.color(), 5);
  EXPECT_EQ(shownTile(ball), tm_->get("balls_cyan"));
  EXPECT_DOUBLE_EQ(ball.scale(), 0.3);
  EXPECT_FALSE(ball.mouseEnabled());
  EXPECT_EQ(ball.fxy(), 21);
  // After reset, both indexes point to the new cell.
  EXPECT_EQ(ball.fxyOld(), 21);
}

}  // namespace
