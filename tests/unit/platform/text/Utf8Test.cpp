/*
 * Checks Utf8::valid against well-formed and ill-formed UTF-8: the highest code point, stray
 * continuations, cut-short sequences, overlong forms, surrogates and values beyond U+10FFFF. Also
 * checks Utf8::validPrefix, which keeps the text up to the first bad byte or the given count of
 * letters, whichever comes first.
 */
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf8Test, ValidAcceptsWellFormedTextOnly) {
  const struct {
    std::string text;
    bool valid;
  } cases[] = {
      {"", true},
      {"plain", true},
      {"жёлтый 黄色 🎱", true},
      {"\xf4\x8f\xbf\xbf", true},  // U+10FFFF
      {"\x80", false},             // a stray continuation
      {"\xc3", false},             // cut short
      {"\xe2\x82", false},
      {"\xc3x", false},
      {"\xc0\xaf", false},          // overlong "/"
      {"\xe0\x80\xaf", false},      // overlong "/"
      {"\xed\xa0\x80", false},      // a surrogate
      {"\xf4\x90\x80\x80", false},  // beyond U+10FFFF
      {"\xff", false},
  };
  for (const auto& c : cases) EXPECT_EQ(fl::Utf8::valid(c.text), c.valid) << c.text;
}

TEST(Utf8Test, ValidPrefixEndsBeforeTheFirstBadByteOrAfterCountLetters) {
  const struct {
    std::string text;
    std::size_t count;
    std::string prefix;
  } cases[] = {
      {"plain", 3, "pla"},
      {"plain", 9, "plain"},
      {"\xd0\x96\xd0\x96\xd0\x96", 2, "\xd0\x96\xd0\x96"},  // letters, not bytes
      {"ab\x80"
       "cd",
       9, "ab"},
      {"ab\xd0", 9, "ab"},  // the last letter cut short
      {"\xff", 9, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(fl::Utf8::validPrefix(c.text, c.count), c.prefix) << c.text;
}

}  // namespace
