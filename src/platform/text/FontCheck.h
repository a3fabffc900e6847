#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fl {

// Whether a font file is whole, before any text depends on it. FreeType opens a damaged font
// more often than not, and draws nothing or garbage with it; so every table of the file must
// match the checksum its directory records (a cut, zeroed or flipped byte does not), and each
// character the game writes must have a glyph that leaves ink.
class FontCheck {
 public:
  FontCheck() = delete;

  // What is wrong with the font `bytes` read from `path`, or nothing when it is whole and draws
  // every character of `characters` (UTF-8).
  static std::optional<std::string> problem(std::string_view bytes, const std::string& path,
                                            std::string_view characters);

 private:
  static std::optional<std::string> tablesProblem(std::string_view bytes);
  static std::optional<std::string> glyphsProblem(const std::string& path,
                                                  std::string_view characters);
};

}  // namespace fl
