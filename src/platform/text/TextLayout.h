#pragma once

#include <string>
#include <utility>
#include <vector>

#include <SDL_ttf.h>

namespace fl {

// The lines a text falls into in one font: broken at its line breaks and, when a wrap width is
// given, between words so that each line fits that width.
class TextLayout {
 public:
  // What ends a line that was cut to fit.
  static constexpr const char* ELLIPSIS = "\u2026";

  // `wrapWidth` <= 0 wraps nothing. A word wider than the wrap width keeps a line of its own.
  // A `cutWidth` > 0 cuts every line wider than it to the letters that fit whole, then ELLIPSIS.
  TextLayout(TTF_Font* font, const std::string& text, double wrapWidth, double cutWidth = 0);

  const std::vector<std::string>& lines() const { return lines_; }
  // The widest line and the height of all lines, in pixels.
  int textWidth() const { return textWidth_; }
  int textHeight() const { return textHeight_; }

  // The advance width of one line of text in `font`.
  static int measure(TTF_Font* font, const std::string& line);
  // How many characters from the start of `line` fit in `width` pixels, and their width.
  static std::pair<std::size_t, int> fitting(TTF_Font* font, const std::string& line, int width);

 private:
  void wrap(TTF_Font* font, const std::string& paragraph, double wrapWidth);
  static std::string cut(TTF_Font* font, const std::string& line, double width);

  std::vector<std::string> lines_;
  int textWidth_ = 0;
  int textHeight_ = 0;
};

}  // namespace fl
