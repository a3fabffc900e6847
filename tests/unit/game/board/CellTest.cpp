#include <gtest/gtest.h>

#include "game/board/Cell.h"
#include "support/TestAtlas.h"

namespace {

using namespace testing_support;
using tavrin::game::Cell;

class CellTest : public ::testing::Test {
 protected:
  TempAssets assets;
  std::shared_ptr<tavrin::core::TileMan> tm = makeAtlas(assets, {{"cell", 60, 60}});
};

TEST_F(CellTest, StandsAtItsColumnAndRowWithItsIndex) {
  Cell topRight(tm, "cell", 8, 0);
  EXPECT_EQ(topRight._fxy, 72);
  EXPECT_DOUBLE_EQ(topRight.x(), 480);
  EXPECT_DOUBLE_EQ(topRight.y(), 0);
  Cell bottomLeft(tm, "cell", 0, 8);
  EXPECT_EQ(bottomLeft._fxy, 8);
  EXPECT_DOUBLE_EQ(bottomLeft.y(), 480);
}

TEST_F(CellTest, SearchKeepsTheShortestWayToEachCell) {
  Cell start(tm, "cell", 0, 0), near(tm, "cell", 1, 0), far(tm, "cell", 2, 1),
      cell(tm, "cell", 1, 1);
  near._g = 1;
  far._g = 3;

  EXPECT_EQ(cell.initAstar(far, 4, 4), 1);
  EXPECT_EQ(cell._parent, &far);
  EXPECT_EQ(cell._g, 4);
  EXPECT_EQ(cell._h, 6);
  EXPECT_EQ(cell._f, 10);

  EXPECT_EQ(cell.initAstar(near, 4, 4), 0);  // shorter: taken
  EXPECT_EQ(cell._parent, &near);
  EXPECT_EQ(cell._g, 2);
  EXPECT_EQ(cell._f, 8);

  start._g = 1;
  EXPECT_EQ(cell.initAstar(start, 4, 4), 0);  // as long: left alone
  EXPECT_EQ(cell._parent, &near);

  cell.resetAstar();
  EXPECT_EQ(cell._parent, nullptr);
  EXPECT_EQ(cell._f + cell._g + cell._h, 0);
}

}  // namespace
