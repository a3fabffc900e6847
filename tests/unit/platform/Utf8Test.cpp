/*
 * Checks fl::Utf8::valid, which accepts only well-formed UTF-8. Empty and multi-byte text pass up
 * to U+10FFFF. A stray continuation byte, a sequence cut short or broken by ASCII, overlong forms,
 * a surrogate, code points above U+10FFFF and the byte 0xFF all fail.
 */
#include "platform/Utf8.h"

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
  // Streaming c.text shows the bytes of a failing case.
  for (const auto& c : cases) EXPECT_EQ(fl::Utf8::valid(c.text), c.valid) << c.text;
}

}  // namespace
