/*
 * Checks the board shape of each named theme. Every parameter pairs a theme with the number of
 * cells its mask keeps and some cells it must cut, and both parameterised tests read the shape
 * back through BoardLayouts::cells. A theme name with no shape is tested on its own.
 */
#include "game/rules/BoardLayouts.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tavrin::game {
namespace {

struct LayoutCase {
  std::string theme;
  std::size_t cells;
  std::vector<std::pair<int, int>> holes;  // some cut cells as (column, row)
};

class BoardLayoutsTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(BoardLayoutsTest, MaskHasItsCellCountAndShape) {
  const LayoutCase& c = GetParam();
  const CellSet cells = BoardLayouts::cells(c.theme);

  // The raw mask has one entry per grid cell, 81 for every theme, even where cells() counts fewer.
  EXPECT_EQ(BoardLayouts::mask(c.theme).size(), 81u);
  EXPECT_EQ(cells.count(), c.cells);
  for (const auto& [column, row] : c.holes) {
    EXPECT_FALSE(cells[CellGrid::index(column, row)]) << column << "," << row;
  }
}

// Groups of nine read as columns by index, and as rows when drawn: both only agree because
// every mask mirrors about the main diagonal.
TEST_P(BoardLayoutsTest, MaskIsSymmetricAboutTheMainDiagonal) {
  const CellSet cells = BoardLayouts::cells(GetParam().theme);
  for (int column = 0; column < CellGrid::SIZE; ++column) {
    for (int row = 0; row < CellGrid::SIZE; ++row) {
      EXPECT_EQ(cells[CellGrid::index(column, row)], cells[CellGrid::index(row, column)])
          << column << "," << row;
    }
  }
}

// Each instance is named after its theme, so a failure names the board shape. Purple keeps all 81
// cells and so lists no holes.
INSTANTIATE_TEST_SUITE_P(
    Themes, BoardLayoutsTest,
    ::testing::Values(LayoutCase{"purple", 81, {}},
                      LayoutCase{"blue", 69, {{0, 0}, {1, 0}, {8, 0}, {0, 1}, {8, 7}, {7, 8}}},
                      LayoutCase{"cyan", 69, {{3, 0}, {4, 0}, {5, 8}, {0, 3}, {8, 5}}},
                      LayoutCase{"green", 65, {{0, 0}, {2, 0}, {8, 8}, {0, 2}, {8, 6}}},
                      LayoutCase{"yellow", 76, {{4, 4}, {3, 4}, {5, 4}, {4, 3}, {4, 5}}},
                      LayoutCase{"orange", 69, {{0, 0}, {2, 0}, {0, 2}, {8, 8}, {6, 8}, {8, 6}}},
                      LayoutCase{"red", 73, {{2, 1}, {6, 1}, {1, 2}, {7, 2}, {2, 7}, {7, 6}}}),
    [](const auto& info) { return info.param.theme; });

// An unknown name falls back to the same count as purple, with no cell cut.
TEST(BoardLayoutsUnknownTest, AThemeWithoutAShapeGetsTheFullSquare) {
  EXPECT_EQ(BoardLayouts::cells("nosuchtheme").count(), 81u);
}

}  // namespace
}  // namespace tavrin::game
