/*
 * Checks PathFinder::find, which takes the set of free cells, a start and a target, and returns
 * the cells stepped on after the start, ending at the target, or an empty list when no walk
 * exists. Fixed cases pin which of several equally short walks an open board yields. Hand-drawn
 * boards from boardFrom test walls, enclosures, and busy or absent targets. Three thousand seeded
 * random boards are compared with a breadth-first reference distance.
 */
#include "game/rules/PathFinder.h"

#include <gtest/gtest.h>

#include <queue>
#include <random>
#include <vector>

#include "support/BoardPicture.h"

namespace tavrin::game {
namespace {

// Every one of the CELL_COUNT bits is set, so on this board only the start cell that each case
// clears can block a walk.
CellSet allFree() {
  CellSet free;
  free.set();
  return free;
}

struct WalkCase {
  int start;
  int target;
  std::vector<int> walk;
};

class PathFinderWalkTest : public ::testing::TestWithParam<WalkCase> {};

// On an open board many walks are shortest; these are the ones the search must choose.
TEST_P(PathFinderWalkTest, OpenBoardTakesTheChosenShortestWalk) {
  const WalkCase& c = GetParam();
  CellSet free = allFree();
  free.reset(c.start);  // the walking ball's own cell is busy
  EXPECT_EQ(PathFinder::find(free, c.start, c.target), c.walk);
}

// Cells are numbered row by row, nine to a row, so 0 is the top-left and 80 the bottom-right
// corner. The lists fix the tie-break: from the centre 40 to 0 the walk runs left along row 4 to
// 36 and then up, while to 72 it goes down column 4 first. The last case shows that a walk to a
// neighbour is that neighbour alone.
INSTANTIATE_TEST_SUITE_P(
    OpenBoard, PathFinderWalkTest,
    ::testing::Values(WalkCase{0, 80, {1, 2, 3, 4, 5, 6, 7, 8, 17, 26, 35, 44, 53, 62, 71, 80}},
                      WalkCase{
                          80, 0, {79, 78, 77, 76, 75, 74, 73, 72, 63, 54, 45, 36, 27, 18, 9, 0}},
                      WalkCase{40, 0, {39, 38, 37, 36, 27, 18, 9, 0}},
                      WalkCase{40, 80, {41, 42, 43, 44, 53, 62, 71, 80}},
                      WalkCase{40, 72, {49, 58, 67, 76, 75, 74, 73, 72}},
                      WalkCase{40, 8, {41, 42, 43, 44, 35, 26, 17, 8}}, WalkCase{40, 41, {41}}));

TEST(PathFinderTest, GoesAroundAWallThroughItsGap) {
  const BoardCells cells = boardFrom({
      "1...2....",
      "....2....",
      "....2....",
      "....2....",
      "....2....",
      "....2....",
      "....2....",
      "....2....",
      ".........",
  });
  // From the top-left corner to the top of the column right of the wall: 12 steps down to the
  // gap in row 8, then 9 more up the other side.
  const std::vector<int> walk = PathFinder::find(cells.cellsFree(), 0, CellGrid::index(5, 0));
  ASSERT_EQ(walk.size(), 21u);
  // The twelfth cell is the gap below the wall's foot, so the walk went round the 2s and not
  // through them.
  EXPECT_EQ(walk[11], CellGrid::index(4, 8));
  EXPECT_EQ(walk.back(), CellGrid::index(5, 0));
}

TEST(PathFinderTest, FindsNoWalkToACutOffBusyOrMissingCell) {
  // In these pictures '.' is a free cell, a digit is a ball of that colour and '#' is a cell the
  // board lacks.
  const BoardCells cells = boardFrom({
      "1.......#",
      ".........",
      ".........",
      ".........",
      "......222",
      "......2..",
      "......222",
      ".........",
      ".........",
  });
  const CellSet free = cells.cellsFree();
  // Cell (8,5) and its free neighbour (7,5) are closed in by the 2s on three sides and by the
  // board edge on the fourth.
  EXPECT_TRUE(PathFinder::find(free, 0, CellGrid::index(8, 5)).empty());  // boxed in
  EXPECT_TRUE(PathFinder::find(free, 0, CellGrid::index(6, 4)).empty());  // busy
  EXPECT_TRUE(PathFinder::find(free, 0, CellGrid::index(8, 0)).empty());  // no cell
  // Cell (8,3) lies just above the box and is reached along row 3.
  EXPECT_FALSE(PathFinder::find(free, 0, CellGrid::index(8, 3)).empty());
}

TEST(PathFinderTest, ABallWithNoFreeNeighbourCannotMove) {
  const BoardCells cells = boardFrom({
      "12.......",
      "3........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
  });
  // Cells 1 and 9, the only neighbours of corner 0, both hold balls.
  EXPECT_TRUE(PathFinder::find(cells.cellsFree(), 0, 80).empty());
}

// Distance in steps through free cells, or -1, by breadth-first search.
int shortestDistance(const CellSet& free, int start, int target) {
  // A distance of -1 marks an unvisited cell. The start gets 0 although callers mark it busy,
  // since only the cells stepped onto are tested against free.
  std::array<int, CellGrid::CELL_COUNT> distance;
  distance.fill(-1);
  distance[start] = 0;
  std::queue<int> queue;
  queue.push(start);
  while (!queue.empty()) {
    const int cell = queue.front();
    queue.pop();
    for (const int step : CellGrid::PATH_STEPS) {
      const int next = CellGrid::neighbor(cell, step);
      // Off-board neighbours, busy cells and cells that already have a distance are skipped. Each
      // cell is therefore queued at most once, and the first distance it gets is its shortest.
      if (next == CellGrid::NONE || !free[next] || distance[next] >= 0) continue;
      distance[next] = distance[cell] + 1;
      queue.push(next);
    }
  }
  return distance[target];
}

// True when each cell of the walk is free and one step (Manhattan distance 1) from the one before
// it, beginning from start; an empty walk passes.
bool isWalkThroughFreeCells(const CellSet& free, int start, const std::vector<int>& walk) {
  int from = start;
  for (const int cell : walk) {
    if (!free[cell] || CellGrid::manhattan(from, cell) != 1) return false;
    from = cell;
  }
  return true;
}

TEST(PathFinderTest, FindsAShortestWalkExactlyWhenOneExists) {
  // A fixed seed makes every run draw the same 3000 boards, so the board number in the trace names
  // one that can be rebuilt.
  std::mt19937 random(20240611);
  int reachable = 0;
  int unreachable = 0;
  for (int board = 0; board < 3000; ++board) {
    // Densities from nearly empty to nearly full.
    const double density = (board % 10) / 10.0;
    CellSet free;
    for (int cell = 0; cell < CellGrid::CELL_COUNT; ++cell) {
      free[cell] = std::uniform_real_distribution<double>(0, 1)(random) >= density;
    }
    std::uniform_int_distribution<int> anyCell(0, CellGrid::CELL_COUNT - 1);
    const int start = anyCell(random);
    const int target = anyCell(random);
    // The start is made busy like a real ball's cell and the target free, so the target itself
    // never blocks the walk.
    free.reset(start);
    free.set(target);
    if (start == target) continue;

    const std::vector<int> walk = PathFinder::find(free, start, target);
    const int distance = shortestDistance(free, start, target);
    SCOPED_TRACE("board " + std::to_string(board));
    if (distance < 0) {
      EXPECT_TRUE(walk.empty());
      ++unreachable;
      continue;
    }
    ++reachable;
    // The length must equal the reference distance exactly, so a walk that is valid but longer
    // than needed fails here.
    ASSERT_EQ(static_cast<int>(walk.size()), distance);
    EXPECT_EQ(walk.back(), target);
    EXPECT_TRUE(isWalkThroughFreeCells(free, start, walk));
  }
  // Both outcomes must have been tried many times.
  EXPECT_GT(reachable, 500);
  EXPECT_GT(unreachable, 500);
}

}  // namespace
}  // namespace tavrin::game
