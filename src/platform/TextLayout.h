#pragma once

#include <string>
#include <vector>

#include <SDL_ttf.h>

namespace fl {

// The lines a text falls into in one font: broken at its line breaks and, when a wrap width is
// given, between words so that each line fits that width.
class TextLayout {
 public:
  // `wrapWidth` <= 0 wraps nothing. A word wider than the wrap width keeps a line of its own.
  TextLayout(TTF_Font* font, const std::string& text, double wrapWidth);

  const std::vector<std::string>& lines() const { return lines_; }
  // The widest line and the height of all lines, in pixels.
  int textWidth() const { return textWidth_; }
  int textHeight() const { return textHeight_; }

  // The advance width of one line of text in `font`.
  static int measure(TTF_Font* font, const std::string& line);

 private:
  void wrap(TTF_Font* font, const std::string& paragraph, double wrapWidth);

  std::vector<std::string> lines_;
  int textWidth_ = 0;
  int textHeight_ = 0;
};

}  // namespace fl
