#include "game/rules/WavePlanner.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/Tools.h"
#include "game/rules/BoardLayouts.h"
#include "game/rules/BoardTurn.h"
#include "support/BoardPicture.h"

namespace tavrin::game {
namespace {

// The sizes of consecutive classic-mode waves of a new board, one wave per listed level.
std::vector<int> classicWaveSizes(int hard, const std::vector<int>& levels) {
  BoardCells cells = emptyFullBoard();
  WavePlanner waves(GameMode::MODE_CLASSIC, hard);
  std::vector<int> sizes;
  for (const int level : levels) {
    sizes.push_back(static_cast<int>(waves.threeNew(cells, level).size()));
    cells.clear();
  }
  return sizes;
}

struct WaveSizeCase {
  int hard;
  std::vector<int> levels;
  std::vector<int> sizes;
};

class WavePlannerSizeTest : public ::testing::TestWithParam<WaveSizeCase> {};

TEST_P(WavePlannerSizeTest, ClassicWavesFollowDifficultyAndLevel) {
  core::Tools::seed(1);
  EXPECT_EQ(classicWaveSizes(GetParam().hard, GetParam().levels), GetParam().sizes);
}

INSTANTIATE_TEST_SUITE_P(
    Classic, WavePlannerSizeTest,
    ::testing::Values(
        // Easy: 3 up to level 4, then 4 and 3 alternately, 4 from level 8, 5 from level 11.
        WaveSizeCase{4, {1, 4, 5, 5, 6, 7, 8, 10, 11, 30}, {3, 3, 4, 3, 4, 3, 4, 4, 5, 5}},
        // Medium: 3 up to level 10, 4 from level 11.
        WaveSizeCase{5, {1, 10, 11, 30}, {3, 3, 4, 4}},
        // Hard: 2 and 3 alternately up to level 5, a new board beginning with 2; 3 up to level
        // 13, 4 from level 14.
        WaveSizeCase{6, {1, 1, 1, 5, 6, 13, 14}, {2, 3, 2, 3, 3, 3, 4}}));

TEST(WavePlannerTest, AFreshEasyClassicBoardAtLevelFiveBeginsWithThree) {
  // The board starts out with a wave size of 4, so the alternation begins with 3.
  core::Tools::seed(1);
  EXPECT_EQ(classicWaveSizes(4, {5, 5}), (std::vector<int>{3, 4}));
}

TEST(WavePlannerTest, ActionAndTimeWavesAlwaysHaveThreeBalls) {
  core::Tools::seed(2);
  for (const GameMode mode : {GameMode::MODE_ACTION, GameMode::MODE_TIME}) {
    for (const int hard : {4, 5, 6}) {
      WavePlanner waves(mode, hard);
      for (const int level : {1, 6, 12, 40}) {
        BoardCells cells = emptyFullBoard();
        EXPECT_EQ(waves.threeNew(cells, level).size(), 3u)
            << toNumber(mode) << " " << hard << " " << level;
      }
    }
  }
}

TEST(WavePlannerTest, WavesLandOnlyOnEmptyCellsOfTheMaskWithAColour) {
  core::Tools::seed(3);
  BoardCells cells(BoardLayouts::cells("green"));
  for (int index = 0; index < CellGrid::CELL_COUNT; index += 3) cells.placeBall(index, 1);
  WavePlanner waves(GameMode::MODE_ACTION, 4);
  int dealt = 0;
  while (cells.numFree() > 0) {
    const std::vector<int> wave = waves.threeNew(cells, 1);
    for (const int cell : wave) {
      EXPECT_TRUE(cells.isFree(cell)) << cell;
      EXPECT_GE(cells.ballNew(cell), 1);
      EXPECT_LE(cells.ballNew(cell), 7);
    }
    dealt += static_cast<int>(wave.size());
  }
  // Every empty cell was dealt exactly once: no wave landed twice on a cell.
  int emptyCells = 0;
  for (int index = 0; index < CellGrid::CELL_COUNT; ++index) {
    emptyCells += cells.hasCell(index) && cells.ballOn(index) == 0;
  }
  EXPECT_EQ(dealt, emptyCells);
}

TEST(WavePlannerTest, AWaveShrinksToTheFreeCellsLeft) {
  core::Tools::seed(4);
  BoardCells cells = boardFrom({
      "#########",
      "#########",
      "#########",
      "#########",
      "####..###",
      "#########",
      "#########",
      "#########",
      "#########",
  });
  WavePlanner waves(GameMode::MODE_CLASSIC, 5);
  EXPECT_EQ(waves.threeNew(cells, 1).size(), 2u);
  EXPECT_EQ(cells.numFree(), 0);
  EXPECT_TRUE(waves.threeNew(cells, 1).empty());
}

TEST(WavePlannerTest, TheSameSeedDealsTheSameWave) {
  const auto deal = [] {
    core::Tools::seed(5);
    BoardCells cells(BoardLayouts::cells("red"));
    WavePlanner(GameMode::MODE_TIME, 4).threeNew(cells, 1);
    std::vector<int> colours;
    for (int index = 0; index < CellGrid::CELL_COUNT; ++index)
      colours.push_back(cells.ballNew(index));
    return colours;
  };
  EXPECT_EQ(deal(), deal());
}

}  // namespace
}  // namespace tavrin::game
