#include "game/rules/BoardCells.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "core/Tools.h"
#include "game/rules/BoardLayouts.h"
#include "game/rules/BoardTurn.h"
#include "game/rules/LineFinder.h"
#include "game/rules/WavePlanner.h"
#include "support/BoardPicture.h"

namespace tavrin::game {
namespace {

using StepKind = BoardCells::StepKind;

int ballCount(const BoardCells& cells) {
  int count = cells.isWalking() ? 1 : 0;
  for (int index = 0; index < CellGrid::CELL_COUNT; ++index) {
    count += (cells.ballOn(index) != 0) + (cells.ballNew(index) != 0);
  }
  return count;
}

// The rules every other part of the board leans on: a masked cell is free or busy, small balls
// and the walking ball only ever lie on free cells, and the room for new balls is exactly the
// free cells left over.
void expectConsistent(const BoardCells& cells) {
  int maskCells = 0;
  for (int index = 0; index < CellGrid::CELL_COUNT; ++index) {
    ASSERT_EQ(cells.hasCell(index), cells.isFree(index) != cells.isBusy(index)) << index;
    if (cells.ballNew(index) != 0) {
      ASSERT_TRUE(cells.isFree(index)) << index;
    }
    maskCells += cells.hasCell(index);
  }
  if (cells.isWalking()) {
    ASSERT_TRUE(cells.isFree(cells.selected()));
  }
  // Every ball, of whatever kind, takes the room of one cell.
  ASSERT_EQ(cells.numFree(), maskCells - ballCount(cells));
  ASSERT_GE(cells.numFree(), 0);
}

// Selects the ball on `from`, sends it to `to` and returns the walk.
std::vector<int> startWalk(BoardCells& cells, int from, int to) {
  EXPECT_TRUE(cells.select(from));
  const std::vector<int> walk = cells.findPathTo(to);
  EXPECT_TRUE(cells.fly(walk));
  return walk;
}

BoardCells::Step walkToEnd(BoardCells& cells) {
  BoardCells::Step step;
  while (cells.isWalking()) step = cells.step();
  return step;
}

class BoardCellsTest : public ::testing::Test {
 protected:
  void SetUp() override { core::Tools::seed(7); }
};

TEST_F(BoardCellsTest, ANewBoardHasEveryCellOfItsMaskFree) {
  const BoardCells cells(BoardLayouts::cells("green"));
  EXPECT_EQ(cells.numFree(), 65);
  EXPECT_TRUE(cells.isFree(CellGrid::index(1, 0)));
  EXPECT_FALSE(cells.isFree(CellGrid::index(0, 0)));
  EXPECT_FALSE(cells.isBusy(CellGrid::index(0, 0)));
  EXPECT_FALSE(cells.isFree(81));
  expectConsistent(cells);
}

TEST_F(BoardCellsTest, PlacingOnATakenOrMissingCellOrWithNoColourChangesNothing) {
  BoardCells cells = boardFrom({
      "#1a......",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
  });
  const int hole = CellGrid::index(0, 0);
  const int busy = CellGrid::index(1, 0);
  const int small = CellGrid::index(2, 0);
  const int empty = CellGrid::index(3, 0);
  for (const int index : {hole, busy, small, -1, 81}) {
    EXPECT_FALSE(cells.placeBall(index, 1)) << index;
    EXPECT_FALSE(cells.placeNew(index, 1)) << index;
  }
  for (const int color : {0, 8, -3}) {
    EXPECT_FALSE(cells.placeBall(empty, color)) << color;
    EXPECT_FALSE(cells.placeNew(empty, color)) << color;
  }
  EXPECT_EQ(cells.ballOn(busy), 1);
  EXPECT_EQ(cells.ballNew(small), 1);
  EXPECT_EQ(cells.numFree(), 80 - 2);
  expectConsistent(cells);
}

// Free cells are scanned in ascending index; cells with small balls count while passing over.
TEST_F(BoardCellsTest, PickFreeCellPassesOverFreeCellsThenSkipsSmallBalls) {
  BoardCells cells = boardFrom({
      "a........",
      "1........",
      "b........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
  });
  ASSERT_EQ(cells.numFree(), 78);
  const auto pick = [&cells](int passOver) { return cells.pickFreeCell((passOver + 0.5) / 78); };
  EXPECT_EQ(pick(0), 3);
  EXPECT_EQ(pick(1), 3);
  EXPECT_EQ(pick(2), 3);
  EXPECT_EQ(pick(3), 4);
  // Passing over counts the small balls, so the last free cells are never drawn.
  EXPECT_EQ(pick(77), 78);
}

TEST_F(BoardCellsTest, AWalkTakesOneCellPerStepAndLandsUnselectedOnItsTarget) {
  BoardCells cells = emptyFullBoard();
  ASSERT_TRUE(cells.placeBall(40, 3));
  const int numFree = cells.numFree();

  const std::vector<int> walk = startWalk(cells, 40, 80);
  EXPECT_TRUE(cells.isFree(40));
  EXPECT_EQ(cells.numFree(), numFree);
  for (std::size_t i = 0; i + 1 < walk.size(); ++i) {
    const BoardCells::Step step = cells.step();
    EXPECT_EQ(step.kind, StepKind::MOVED);
    EXPECT_EQ(step.cell, walk[i]);
    EXPECT_EQ(cells.selected(), walk[i]);
    expectConsistent(cells);
  }
  const BoardCells::Step last = cells.step();
  EXPECT_EQ(last.kind, StepKind::LANDED);
  EXPECT_EQ(last.cell, 80);
  EXPECT_EQ(last.displacedTo, BoardCells::NONE);
  EXPECT_EQ(cells.ballOn(80), 3);
  EXPECT_EQ(cells.selected(), BoardCells::NONE);
  EXPECT_EQ(cells.numFree(), numFree);
  EXPECT_EQ(cells.step().kind, StepKind::IDLE);
  expectConsistent(cells);
}

TEST_F(BoardCellsTest, SelectionFollowsClicksButNotDuringAWalk) {
  BoardCells cells = boardFrom({
      "12a......",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
  });
  EXPECT_TRUE(cells.select(0));
  EXPECT_TRUE(cells.select(9));
  EXPECT_EQ(cells.selected(), 9);
  EXPECT_FALSE(cells.select(18));  // a small ball is no board ball
  EXPECT_EQ(cells.selected(), BoardCells::NONE);

  startWalk(cells, 9, 80);
  EXPECT_FALSE(cells.select(0));
  cells.unselect();
  EXPECT_EQ(cells.selected(), 9);
  EXPECT_TRUE(cells.findPathTo(40).empty());
  EXPECT_FALSE(cells.fly({10}));
}

TEST_F(BoardCellsTest, FlyRefusesAWalkThatIsNotAChainOfFreeCells) {
  BoardCells cells = boardFrom({
      "1........",
      ".2.......",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
  });
  ASSERT_TRUE(cells.select(0));
  EXPECT_FALSE(cells.fly({}));
  EXPECT_FALSE(cells.fly({2}));      // not next to the ball
  EXPECT_FALSE(cells.fly({1, 10}));  // onto a board ball
  EXPECT_FALSE(cells.fly({1, 11}));  // a jump
  EXPECT_EQ(cells.ballOn(0), 1);
  EXPECT_TRUE(cells.fly({1, 2, 11}));
}

TEST_F(BoardCellsTest, LandingOnASmallBallMovesItToAnotherEmptyCell) {
  BoardCells cells = boardFrom({
      "1.c......",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
  });
  const int target = CellGrid::index(2, 0);
  startWalk(cells, 0, target);
  const BoardCells::Step landed = walkToEnd(cells);

  ASSERT_EQ(landed.kind, StepKind::LANDED);
  EXPECT_EQ(cells.ballOn(target), 1);
  EXPECT_EQ(cells.ballNew(target), 0);
  ASSERT_NE(landed.displacedTo, BoardCells::NONE);
  EXPECT_EQ(cells.ballNew(landed.displacedTo), 3);
  EXPECT_EQ(ballCount(cells), 2);
  expectConsistent(cells);
}

// Action mode: a wave joins while a ball walks and takes a cell ahead of it.
TEST_F(BoardCellsTest, AWalkBlockedByAJoiningWaveStopsThenGoesAround) {
  BoardCells cells = boardFrom({
      "1........",
      ".........",
      "a........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
  });
  const std::vector<int> walk = startWalk(cells, 0, 4);
  ASSERT_EQ(walk, (std::vector<int>{1, 2, 3, 4}));
  cells.step();
  cells.joinWave();

  const BoardCells::Step blocked = cells.step();
  EXPECT_EQ(blocked.kind, StepKind::BLOCKED);
  EXPECT_EQ(blocked.cell, 1);
  EXPECT_EQ(blocked.target, 4);
  EXPECT_EQ(cells.ballOn(1), 1);
  EXPECT_EQ(cells.selected(), 1);
  expectConsistent(cells);

  ASSERT_TRUE(cells.resumeWalk(blocked.target));
  const BoardCells::Step landed = walkToEnd(cells);
  EXPECT_EQ(landed.kind, StepKind::LANDED);
  EXPECT_EQ(cells.ballOn(4), 1);
  EXPECT_EQ(cells.ballOn(2), 1);
  EXPECT_EQ(ballCount(cells), 2);
  expectConsistent(cells);
}

TEST_F(BoardCellsTest, ABlockedWalkWhoseTargetWasTakenEndsUnselected) {
  BoardCells cells = boardFrom({
      "1........",
      "a........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
  });
  startWalk(cells, 0, 1);
  cells.joinWave();
  const BoardCells::Step blocked = cells.step();
  ASSERT_EQ(blocked.kind, StepKind::BLOCKED);
  EXPECT_EQ(blocked.cell, 0);

  EXPECT_FALSE(cells.resumeWalk(blocked.target));
  EXPECT_EQ(cells.selected(), BoardCells::NONE);
  EXPECT_EQ(cells.ballOn(0), 1);
  expectConsistent(cells);
}

// The landing where a walk was blocked completes a line that takes the ball itself: there is no
// ball left to walk on.
TEST_F(BoardCellsTest, ABallGoneWithTheLineOfItsBlockedLandingWalksNoFurther) {
  BoardCells cells = boardFrom({
      "2........",
      ".222.....",
      "a........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
  });
  startWalk(cells, 0, 4);
  cells.step();
  cells.joinWave();
  const BoardCells::Step blocked = cells.step();
  ASSERT_EQ(blocked.kind, StepKind::BLOCKED);
  ASSERT_EQ(blocked.cell, 1);

  cells.removeBalls(LineFinder::find(cells.ballsOn(), 4));
  EXPECT_EQ(cells.selected(), BoardCells::NONE);
  EXPECT_FALSE(cells.resumeWalk(blocked.target));
  EXPECT_FALSE(cells.isWalking());
  EXPECT_EQ(ballCount(cells), 1);
  expectConsistent(cells);
}

TEST_F(BoardCellsTest, ALineThatTakesTheSelectedBallClearsTheSelection) {
  BoardCells cells = boardFrom({
      "111a.....",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
  });
  ASSERT_TRUE(cells.select(0));
  cells.joinWave();
  cells.removeBalls(LineFinder::find(cells.ballsOn(), 4));

  EXPECT_EQ(cells.selected(), BoardCells::NONE);
  EXPECT_TRUE(cells.findPathTo(80).empty());
  EXPECT_FALSE(cells.fly({1}));
}

// Action mode: the walking ball stands on a small ball when its wave joins, and the cell ahead
// joins too. The walking ball keeps its cell, so it has somewhere free to come down.
TEST_F(BoardCellsTest, AWaveJoiningUnderTheWalkingBallMovesThatSmallBallAway) {
  BoardCells cells = boardFrom({
      "1........",
      "a........",
      "b........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
  });
  startWalk(cells, 0, 3);
  ASSERT_EQ(cells.step().cell, 1);

  const BoardCells::Join join = cells.joinWave();
  EXPECT_EQ(join.displacedFrom, 1);
  ASSERT_NE(join.displacedTo, BoardCells::NONE);
  EXPECT_EQ(cells.ballOn(join.displacedTo), 1);
  EXPECT_THAT(join.joined, ::testing::UnorderedElementsAre(2, join.displacedTo));
  EXPECT_TRUE(cells.isFree(1));
  expectConsistent(cells);

  const BoardCells::Step blocked = cells.step();
  ASSERT_EQ(blocked.kind, StepKind::BLOCKED);
  EXPECT_EQ(blocked.cell, 1);
  EXPECT_EQ(cells.ballOn(1), 1);
  EXPECT_EQ(ballCount(cells), 3);
  expectConsistent(cells);
}

TEST_F(BoardCellsTest, ClearTakesOffEveryBallTheWalkingOneToo) {
  BoardCells cells = boardFrom({
      "1a.......",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
  });
  startWalk(cells, 0, 40);
  cells.step();
  cells.clear();
  EXPECT_FALSE(cells.isWalking());
  EXPECT_EQ(cells.selected(), BoardCells::NONE);
  EXPECT_EQ(ballCount(cells), 0);
  EXPECT_EQ(cells.numFree(), 81);
}

// Plays many seeded games of random clicks, steps and waves, as the action mode allows them in
// any order, and checks after every operation that the board stays consistent and that balls
// appear only when dealt and go only with lines.
TEST_F(BoardCellsTest, RandomPlayKeepsTheBoardConsistent) {
  const char* themes[] = {"purple", "blue", "cyan", "green", "yellow", "orange", "red"};
  std::mt19937 random(99);
  int walks = 0;
  int blocks = 0;
  for (int game = 0; game < 60; ++game) {
    core::Tools::seed(game);
    BoardCells cells(BoardLayouts::cells(themes[game % 7]));
    WavePlanner waves(GameMode::MODE_ACTION, 4);
    waves.threeNew(cells, 1);
    const auto anyCell = [&random] { return static_cast<int>(random() % CellGrid::CELL_COUNT); };
    const auto removeLines = [&cells] {
      const std::vector<int> lines = LineFinder::find(cells.ballsOn(), 4);
      cells.removeBalls(lines);
      return static_cast<int>(lines.size());
    };
    for (int turn = 0; turn < 300; ++turn) {
      int expectedCount = ballCount(cells);
      switch (random() % 4) {
        case 0: {  // a click on a ball, then on a cell
          std::vector<int> balls;
          for (int index = 0; index < CellGrid::CELL_COUNT; ++index) {
            if (cells.isBusy(index)) balls.push_back(index);
          }
          if (!balls.empty() && cells.select(balls[random() % balls.size()])) {
            walks += cells.fly(cells.findPathTo(anyCell()));
          }
          break;
        }
        case 1:
        case 2: {
          const BoardCells::Step step = cells.step();
          if (step.kind == StepKind::LANDED || step.kind == StepKind::BLOCKED) {
            expectedCount -= removeLines();
          }
          if (step.kind == StepKind::BLOCKED) {
            ++blocks;
            cells.resumeWalk(step.target);
          }
          break;
        }
        case 3:
          cells.joinWave();
          expectedCount -= removeLines();
          if (cells.numFree() == 0) {  // the game is over; play another on the same board
            cells.clear();
            expectedCount = 0;
          }
          expectedCount += static_cast<int>(waves.threeNew(cells, 1).size());
          break;
      }
      ASSERT_NO_FATAL_FAILURE(expectConsistent(cells)) << "game " << game << " turn " << turn;
      ASSERT_EQ(ballCount(cells), expectedCount) << "game " << game << " turn " << turn;
    }
  }
  EXPECT_GT(walks, 500);
  EXPECT_GT(blocks, 20);
}

}  // namespace
}  // namespace tavrin::game
