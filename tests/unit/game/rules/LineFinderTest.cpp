/*
 * Checks LineFinder::find, which takes the colours of the board balls and a minimum run length and
 * returns the indices of balls in same-colour runs at least that long. Boards are drawn as nine
 * text rows through boardFrom, and each case lists the cells it expects to lose as (column, row)
 * pairs. Because the expected list is sorted before comparing, find must return ascending indices,
 * with a ball shared by two lines listed once. A last test sets colours by index to check that
 * runs never cross a grid edge.
 */
#include "game/rules/LineFinder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/BoardPicture.h"

namespace tavrin::game {
namespace {

struct LineCase {
  std::string name;
  BoardRows rows;
  // The minimum run length passed to find.
  int hard;
  std::vector<std::pair<int, int>> removed;  // (column, row)
};

class LineFinderTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineFinderTest, RemovesExactlyTheBallsOfLongEnoughRuns) {
  const LineCase& c = GetParam();
  std::vector<int> expected;
  // Cases list cells in drawing order, not index order; sorting turns them into the ascending
  // order find returns.
  for (const auto& [column, row] : c.removed) expected.push_back(CellGrid::index(column, row));
  std::sort(expected.begin(), expected.end());

  // Only board balls go to find, so the small ball and the hole in the gap case both break their
  // runs.
  EXPECT_EQ(LineFinder::find(boardFrom(c.rows).ballsOn(), c.hard), expected);
}

const BoardRows kEmptyRows{".........", ".........", ".........", ".........", ".........",
                           ".........", ".........", ".........", "........."};

// Rows are drawn top to bottom and index is column times nine plus row, so in UpRightDiagonal (2,
// 8) is index 26, the lower-left end, and (5, 5) is index 50. In CrossingLinesShareABall, column 3
// and row 4 meet at (3, 4): eight positions but seven cells. With a minimum of five,
// FourIsShortAtFive keeps the four 1s and takes the five 2s.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineFinderTest,
    ::testing::Values(LineCase{"RowOfFour",
                               {".........", ".........", ".1111....", ".........", ".........",
                                ".........", ".........", ".........", "........."},
                               4,
                               {{1, 2}, {2, 2}, {3, 2}, {4, 2}}},
                      LineCase{"RowOfThree",
                               {".........", ".........", ".111.....", ".........", ".........",
                                ".........", ".........", ".........", "........."},
                               4,
                               {}},
                      LineCase{"ColumnOfFour",
                               {".........", ".........", ".........", "......3..", "......3..",
                                "......3..", "......3..", ".........", "........."},
                               4,
                               {{6, 3}, {6, 4}, {6, 5}, {6, 6}}},
                      LineCase{"DownRightDiagonal",
                               {"5........", ".5.......", "..5......", "...5.....", ".........",
                                ".........", ".........", ".........", "........."},
                               4,
                               {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
                      LineCase{"UpRightDiagonal",
                               {".........", ".........", ".........", ".........", ".........",
                                ".....7...", "....7....", "...7.....", "..7......"},
                               4,
                               {{2, 8}, {3, 7}, {4, 6}, {5, 5}}},
                      LineCase{"RunLongerThanTheMinimum",
                               {".........", ".........", ".........", ".........", ".........",
                                ".........", ".........", ".........", "666666..."},
                               4,
                               {{0, 8}, {1, 8}, {2, 8}, {3, 8}, {4, 8}, {5, 8}}},
                      LineCase{"FourIsShortAtFive",
                               {".........", ".........", ".1111....", ".........", "22222....",
                                ".........", ".........", ".........", "........."},
                               5,
                               {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}}},
                      LineCase{
                          "FullRowAtFive",
                          {".........", ".........", ".........", ".........", "444444444",
                           ".........", ".........", ".........", "........."},
                          5,
                          {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}, {8, 4}}},
                      LineCase{"CrossingLinesShareABall",
                               {".........", "...2.....", "...2.....", "...2.....", "..2222...",
                                ".........", ".........", ".........", "........."},
                               4,
                               {{3, 1}, {3, 2}, {3, 3}, {2, 4}, {3, 4}, {4, 4}, {5, 4}}},
                      LineCase{"ADiagonalCrossingARow",
                               {"3........", ".3.......", "..3......", "3333.....", ".........",
                                ".........", ".........", ".........", "........."},
                               4,
                               {{0, 0}, {1, 1}, {2, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3}}},
                      LineCase{"RunsBrokenByGapSmallBallHoleOrColour",
                               {"11.11....", ".........", "22a22....", ".........", "33#33....",
                                ".........", "44544....", ".........", "........."},
                               4,
                               {}},
                      LineCase{"OtherColoursNextToALineStay",
                               {".........", ".........", "2111122..", ".........", ".........",
                                ".........", ".........", ".........", "........."},
                               4,
                               {{1, 2}, {2, 2}, {3, 2}, {4, 2}}},
                      LineCase{"EmptyBoard", kEmptyRows, 4, {}}),
    [](const auto& info) { return info.param.name; });

// The same four balls on consecutive indices: a run must not go on from the bottom of one
// column to the top of the next, nor along a diagonal across that edge.
TEST(LineFinderEdgeTest, RunsNeverWrapAroundAnEdge) {
  // Indices 7 to 10 are rows 7 and 8 of column 0, then rows 0 and 1 of column 1: consecutive in
  // memory but not a run on the board.
  CellColors column{};
  for (const int index : {7, 8, 9, 10}) column[index] = 1;
  EXPECT_TRUE(LineFinder::find(column, 4).empty());

  CellColors diagonal{};
  // With index equal to column times nine plus row, 17, 25 and 33 form a true up-right diagonal,
  // but 9 is row 0 of column 1, so joining it would wrap across the top edge.
  for (const int index : {9, 17, 25, 33}) diagonal[index] = 1;
  EXPECT_TRUE(LineFinder::find(diagonal, 4).empty());
}

}  // namespace
}  // namespace tavrin::game
