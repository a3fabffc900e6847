#include "game/rules/BallsSnapshot.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/Tools.h"
#include "game/rules/BoardLayouts.h"
#include "support/BoardPicture.h"

namespace tavrin::game {
namespace {

TEST(BallsSnapshotTest, BoardBallsArePositiveSmallBallsNegativeEmptyCellsZero) {
  BoardCells cells = emptyFullBoard();
  cells.placeBall(0, 1);
  cells.placeNew(80, 6);
  const BallsSnapshot::Balls balls = BallsSnapshot::capture(cells);
  EXPECT_EQ(balls[0], 1);
  EXPECT_EQ(balls[80], -6);
  EXPECT_EQ(std::count(balls.begin(), balls.end(), 0), 79);
}

TEST(BallsSnapshotTest, RestoringACaptureGivesBackTheSameBoard) {
  const BoardCells original = boardFrom({
      "#1a......",
      ".7....g..",
      ".........",
      "...3.....",
      ".....e...",
      ".........",
      ".........",
      "........4",
      "2.......#",
  });
  const BallsSnapshot::Balls balls = BallsSnapshot::capture(original);
  BoardCells restored = boardFrom({
      "#........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "........#",
  });
  EXPECT_TRUE(BallsSnapshot::restore(restored, balls));
  EXPECT_EQ(BallsSnapshot::capture(restored), balls);
  EXPECT_EQ(restored.numFree(), original.numFree());
}

// A record made on another board shape, or edited by hand, must not put balls off the board.
TEST(BallsSnapshotTest, RestoreLeavesOutBallsOffTheBoard) {
  BallsSnapshot::Balls balls{};
  balls[0] = 3;   // a corner that the green board cuts
  balls[2] = -4;  // likewise
  balls[9] = 5;
  BoardCells cells(BoardLayouts::cells("green"));
  EXPECT_TRUE(BallsSnapshot::restore(cells, balls));
  EXPECT_EQ(cells.ballOn(0), 0);
  EXPECT_EQ(cells.ballNew(2), 0);
  EXPECT_EQ(cells.ballOn(9), 5);
  EXPECT_EQ(cells.numFree(), 64);
}

TEST(BallsSnapshotTest, RestoreTellsWhetherThePlayerHasABallToMove) {
  BallsSnapshot::Balls onlySmall{};
  onlySmall[40] = -2;
  BoardCells cells = emptyFullBoard();
  EXPECT_FALSE(BallsSnapshot::restore(cells, onlySmall));
  EXPECT_EQ(cells.ballNew(40), 2);

  BoardCells empty = emptyFullBoard();
  EXPECT_FALSE(BallsSnapshot::restore(empty, BallsSnapshot::Balls{}));
}

// A game stored while a ball walks keeps that ball: where it stands, or where it started when a
// small ball lies under it.
TEST(BallsSnapshotTest, AWalkingBallIsRecordedAsStanding) {
  core::Tools::seed(1);
  BoardCells cells = boardFrom({
      "5........",
      ".a.......",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
  });
  ASSERT_TRUE(cells.select(0));
  ASSERT_TRUE(cells.fly({9, 10, 11}));  // right, then down over the small ball

  cells.step();
  BallsSnapshot::Balls balls = BallsSnapshot::capture(cells);
  EXPECT_EQ(balls[9], 5);
  EXPECT_EQ(balls[0], 0);

  cells.step();
  balls = BallsSnapshot::capture(cells);
  EXPECT_EQ(balls[10], -1);
  EXPECT_EQ(balls[0], 5);
  EXPECT_EQ(std::count(balls.begin(), balls.end(), 5), 1);
}

}  // namespace
}  // namespace tavrin::game
