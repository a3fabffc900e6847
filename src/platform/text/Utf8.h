#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace fl {

// Character-wise views of UTF-8 text: what the player sees as one letter may take up to four
// bytes, and limits on typed text count letters.
class Utf8 {
 public:
  // One character read from the text: its code point and how many bytes it takes.
  struct Character {
    char32_t code;
    std::size_t bytes;
  };

  // The number of characters (code points) in well-formed `text`.
  static std::size_t length(std::string_view text);
  // The first `count` characters of well-formed `text` (all of it when it is shorter).
  static std::string_view prefix(std::string_view text, std::size_t count);
  // The character that starts at byte `at`, or nothing when the bytes there are no well-formed
  // character: a stray or missing continuation byte, an overlong form, a surrogate, or a code
  // beyond U+10FFFF.
  static std::optional<Character> decode(std::string_view text, std::size_t at);
  // Whether all of `text` is well-formed.
  static bool valid(std::string_view text);
  // The longest well-formed beginning of `text` of at most `count` characters.
  static std::string_view validPrefix(std::string_view text, std::size_t count);
  // Removes the last character of `text`, whatever its byte length.
  static void popBack(std::string& text);

 private:
  static bool continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }
};

}  // namespace fl
