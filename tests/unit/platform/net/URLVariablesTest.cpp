/*
 * Pins URLVariables: which bytes escape keeps and how each other byte is written, and how toString
 * orders and escapes the variables that were set.
 */
#include "platform/net/URLVariables.h"

#include <gtest/gtest.h>

namespace fl {
namespace {

// Only A-Z, a-z, 0-9 and "-", "_", "." stay as they are; every other byte, NUL, DEL and each UTF-8
// byte included, becomes %XX in upper-case hex; empty stays empty.
TEST(URLVariablesTest, EscapeKeepsOnlyLettersDigitsAndThreeMarks) {
  const struct {
    std::string text;
    std::string escaped;
  } cases[] = {
      {"Az09-_.", "Az09-_."},           {"a b", "a%20b"},
      {"%&=+~*", "%25%26%3D%2B%7E%2A"}, {std::string("\0\x7F", 2), "%00%7F"},
      {"\xD0\x90", "%D0%90"},           {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(URLVariables::escape(c.text), c.escaped) << c.text;
}

TEST(URLVariablesTest, BodyKeepsTheFirstOrderAndEscapesValuesOnceMore) {
  URLVariables variables;
  variables.set("data", "first");
  variables.set("other", "x y");
  // Setting "data" again keeps its first place but takes the new value, whose "%" is escaped to
  // %25.
  variables.set("data", "%41");
  EXPECT_EQ(variables.toString(), "data=%2541&other=x%20y");
}

}  // namespace
}  // namespace fl
