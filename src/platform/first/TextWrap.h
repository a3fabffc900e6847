#pragma once

#include <cstddef>
#include <string>

namespace fl {

// Text broken into lines of at most a given number of characters, for a box that does not wrap
// by itself. Lines break at spaces; a word longer than a line (a file's path) breaks after a '/'
// where it can, else where it must. Nothing of the text is lost but the spaces lines break at.
class TextWrap {
 public:
  TextWrap() = delete;

  // `text` (UTF-8) with '\n' where its lines end; lines it already has are kept.
  static std::string lines(const std::string& text, std::size_t columns);
};

}  // namespace fl
