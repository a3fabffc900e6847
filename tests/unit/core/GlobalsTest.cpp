/*
 * Exercises a process-wide name-to-object registry. set stores an owning pointer, and setWeak
 * stores one that lapses with its owner. get<T> looks an entry up by name and type, and init
 * empties the whole registry.
 */
#include "core/Globals.h"

#include <gtest/gtest.h>

#include <string>

namespace tavrin::core {
namespace {

class GlobalsTest : public ::testing::Test {
 protected:
  // The registry outlives each test, so it is emptied before and after every one to keep entries
  // from leaking between tests.
  void SetUp() override { Globals::init(); }
  void TearDown() override { Globals::init(); }
};

TEST_F(GlobalsTest, ASecondSetReplacesTheFirst) {
  auto first = std::make_shared<int>(1);
  auto second = std::make_shared<int>(2);
  Globals::set("board", first);
  Globals::set("board", second);

  EXPECT_EQ(Globals::get<int>("board"), second);
}

TEST_F(GlobalsTest, AWeakEntryNamesItsObjectOnlyWhileItsOwnerHoldsIt) {
  auto board = std::make_shared<int>(1);
  Globals::setWeak("board", board);
  EXPECT_EQ(Globals::get<int>("board"), board);
  // A count of 1 shows that the weak entry adds no owner of its own.
  EXPECT_EQ(board.use_count(), 1);

  board.reset();
  EXPECT_EQ(Globals::get<int>("board"), nullptr);
}

TEST_F(GlobalsTest, InitForgetsEveryEntry) {
  Globals::set("game", std::make_shared<int>(1));
  Globals::init();

  EXPECT_EQ(Globals::get<int>("game"), nullptr);
}

TEST_F(GlobalsTest, GetGivesNullForAnUnknownNameOrAnotherType) {
  Globals::set("menu", std::make_shared<std::string>("menu"));

  EXPECT_EQ(Globals::get<std::string>("save"), nullptr);
  // A name stored with one type gives null when it is asked for under another type.
  EXPECT_EQ(Globals::get<int>("menu"), nullptr);
  ASSERT_NE(Globals::get<std::string>("menu"), nullptr);
  EXPECT_EQ(*Globals::get<std::string>("menu"), "menu");
}

}  // namespace
}  // namespace tavrin::core
