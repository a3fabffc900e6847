#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace fl {

// Character-wise views of UTF-8 text: what the player sees as one letter may take up to four
// bytes, and limits on typed text count letters.
class Utf8 {
 public:
  // The number of characters (code points) in `text`.
  static std::size_t length(std::string_view text);
  // The first `count` characters of `text` (all of it when it is shorter).
  static std::string_view prefix(std::string_view text, std::size_t count);
  // Whether `text` is well-formed UTF-8: no stray or missing continuation bytes, no overlong
  // forms, no surrogates, nothing beyond U+10FFFF.
  static bool valid(std::string_view text);
  // Removes the last character of `text`, whatever its byte length.
  static void popBack(std::string& text);

 private:
  static bool continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }
};

}  // namespace fl
