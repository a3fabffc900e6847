#include "core/Param.h"

#include <gtest/gtest.h>

namespace tavrin::core {
namespace {

TEST(ParamTest, InitSetsTheStepAndAddsItToTheTime) {
  Param param;
  param.init(33, 10, 20);
  param.init(33, 11, 21);

  EXPECT_EQ(param._tick, 33);
  EXPECT_DOUBLE_EQ(param._rtick, 0.033);
  EXPECT_EQ(param._time, 66);
  EXPECT_DOUBLE_EQ(param._mx, 11);
  EXPECT_DOUBLE_EQ(param._my, 21);
}

}  // namespace
}  // namespace tavrin::core
