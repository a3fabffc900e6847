#include "core/Param.h"

#include <gtest/gtest.h>

namespace tavrin::core {
namespace {

TEST(ParamTest, InitSetsTheStepAndAddsItToTheTime) {
  Param param;
  param.init(33, 10, 20);
  param.init(33, 11, 21);

  EXPECT_EQ(param.tick_, 33);
  EXPECT_DOUBLE_EQ(param.rtick_, 0.033);
  EXPECT_EQ(param.time_, 66);
  EXPECT_DOUBLE_EQ(param.mx_, 11);
  EXPECT_DOUBLE_EQ(param.my_, 21);
}

}  // namespace
}  // namespace tavrin::core
