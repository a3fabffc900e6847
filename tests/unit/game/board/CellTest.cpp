/*
 * Checks that a Cell built from a 60×60 tile sits at 60 px per column and row.
 */
#include <gtest/gtest.h>

#include "game/board/Cell.h"
#include "support/TestAtlas.h"

namespace {

using namespace testing_support;
using tavrin::game::Cell;

class CellTest : public ::testing::Test {
 protected:
  TempAssets assets_;
  std::shared_ptr<tavrin::core::TileMan> tm_ = makeAtlas(assets_, {{"cell", 60, 60}});
};

TEST_F(CellTest, StandsAtItsColumnAndRowWithItsIndex) {
  Cell topRight(tm_, "cell", 8, 0);
  // The index is column × 9 + row: column 8, row 0 gives 72, and column 0, row 8 gives 8.
  EXPECT_EQ(topRight.fxy(), 72);
  EXPECT_DOUBLE_EQ(topRight.x(), 480);
  EXPECT_DOUBLE_EQ(topRight.y(), 0);
  Cell bottomLeft(tm_, "cell", 0, 8);
  EXPECT_EQ(bottomLeft.fxy(), 8);
  EXPECT_DOUBLE_EQ(bottomLeft.y(), 480);
}

}  // namespace
