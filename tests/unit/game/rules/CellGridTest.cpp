#include "game/rules/CellGrid.h"

#include <gtest/gtest.h>

namespace tavrin::game {
namespace {

TEST(CellGridTest, IndexCountsRowsDownEachColumnFromTheLeft) {
  EXPECT_EQ(CellGrid::index(0, 0), 0);
  EXPECT_EQ(CellGrid::index(0, 8), 8);
  EXPECT_EQ(CellGrid::index(8, 0), 72);
  EXPECT_EQ(CellGrid::index(8, 8), 80);
  EXPECT_EQ(CellGrid::index(4, 4), 40);
  EXPECT_EQ(CellGrid::column(72), 8);
  EXPECT_EQ(CellGrid::row(72), 0);
}

struct StepCase {
  int from;
  int step;
  int expected;
};

class CellGridStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(CellGridStepTest, NeighborStaysOnTheGrid) {
  const StepCase& c = GetParam();
  EXPECT_EQ(CellGrid::neighbor(c.from, c.step), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, CellGridStepTest,
    ::testing::Values(
        // The centre reaches all eight neighbours.
        StepCase{40, CellGrid::UP, 39}, StepCase{40, CellGrid::UP_RIGHT, 48},
        StepCase{40, CellGrid::RIGHT, 49}, StepCase{40, CellGrid::DOWN_RIGHT, 50},
        StepCase{40, CellGrid::DOWN, 41}, StepCase{40, CellGrid::DOWN_LEFT, 32},
        StepCase{40, CellGrid::LEFT, 31}, StepCase{40, CellGrid::UP_LEFT, 30},
        // Off the top of a column, never onto the bottom of the one to the left.
        StepCase{9, CellGrid::UP, CellGrid::NONE}, StepCase{9, CellGrid::UP_RIGHT, CellGrid::NONE},
        StepCase{9, CellGrid::UP_LEFT, CellGrid::NONE},
        // Off the bottom of a column, never onto the top of the one to the right.
        StepCase{17, CellGrid::DOWN, CellGrid::NONE},
        StepCase{17, CellGrid::DOWN_RIGHT, CellGrid::NONE},
        StepCase{17, CellGrid::DOWN_LEFT, CellGrid::NONE},
        // Off the left and right edges.
        StepCase{4, CellGrid::LEFT, CellGrid::NONE},
        StepCase{4, CellGrid::DOWN_LEFT, CellGrid::NONE},
        StepCase{76, CellGrid::RIGHT, CellGrid::NONE},
        StepCase{76, CellGrid::UP_RIGHT, CellGrid::NONE}));

}  // namespace
}  // namespace tavrin::game
