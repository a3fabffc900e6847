/*
 * Each init call sets the step, the step in seconds and the pointer position, and adds the step to
 * a running time: 33 + 33 = 66.
 */
#include "core/Param.h"

#include <gtest/gtest.h>

namespace tavrin::core {
namespace {

TEST(ParamTest, InitSetsTheStepAndAddsItToTheTime) {
  Param param;
  param.init(33, 10, 20);
  param.init(33, 11, 21);

  EXPECT_EQ(param.tick(), 33);
  EXPECT_DOUBLE_EQ(param.rtick(), 0.033);
  EXPECT_EQ(param.time(), 66);
  EXPECT_DOUBLE_EQ(param.mx(), 11);
  EXPECT_DOUBLE_EQ(param.my(), 21);
}

}  // namespace
}  // namespace tavrin::core
