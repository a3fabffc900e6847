/*
 * Checks that a name is flagged when a forbidden word occurs anywhere in it, in any letter case,
 * while blank, spaced-out, accented or merely similar names pass.
 */
#include "online/BadWords.h"

#include <gtest/gtest.h>

namespace {

using tavrin::online::BadWords;

TEST(BadWordsTest, FindsForbiddenWordsAnywhereInAnyCase) {
  const struct {
    const char* name;
    bool forbidden;
  } cases[] = {
      {"Cassandra", true},  {"Scumbag", true}, {"ASS", true},         {"xXmoronXx", true},
      {"TAVRIN fan", true}, {"puta", true},    {"Ann", false},        {"   ", false},
      {"", false},          {"Bob 42", false}, {"Ässo", false},       {"Алиса", false},
      {"a s s", false},     {"suxx", false},   {"Super Game", false},
  };
  for (const auto& c : cases) EXPECT_EQ(BadWords::checkBadWords(c.name), c.forbidden) << c.name;
}

}  // namespace
