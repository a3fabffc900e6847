/*
 * Breaks text into display lines for one SDL_ttf font and records their pixel size. The
 * constructor splits the text at line breaks, word-wraps each paragraph when a wrap width is set,
 * optionally cuts each line to a width with an ellipsis, then measures the widest line. The height
 * is the line count times the font height. measure and fitting wrap TTF_SizeUTF8 and
 * TTF_MeasureUTF8 and answer zero on empty input or a library error.
 */
#include "platform/text/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/text/Utf8.h"

namespace fl {
namespace {

// Splits at "\n", "\r\n" and "\r".
std::vector<std::string> paragraphs(const std::string& text) {
  // Starting with one empty paragraph means text ending in a break gives a trailing empty line,
  // e.g. "a\n" gives {"a", ""}.
  std::vector<std::string> result(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      // A "\r\n" pair is one break: skipping its "\n" keeps it from adding a second, empty
      // paragraph.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      result.emplace_back();
    } else {
      result.back() += c;
    }
  }
  return result;
}

}  // namespace

TextLayout::TextLayout(TTF_Font* font, const std::string& text, double wrapWidth, double cutWidth) {
  if (font == nullptr || text.empty()) return;
  for (const std::string& paragraph : paragraphs(text)) {
    if (wrapWidth > 0) {
      wrap(font, paragraph, wrapWidth);
    } else {
      lines_.push_back(paragraph);
    }
  }
  if (cutWidth > 0) {
    for (std::string& line : lines_) line = cut(font, line, cutWidth);
  }
  for (const std::string& line : lines_) textWidth_ = std::max(textWidth_, measure(font, line));
  textHeight_ = static_cast<int>(lines_.size()) * TTF_FontHeight(font);
}

int TextLayout::measure(TTF_Font* font, const std::string& line) {
  int w = 0, h = 0;
  if (line.empty() || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0;
  return w;
}

std::pair<std::size_t, int> TextLayout::fitting(TTF_Font* font, const std::string& line,
                                                int width) {
  int extent = 0, count = 0;
  if (line.empty() || width <= 0 ||
      TTF_MeasureUTF8(font, line.c_str(), width, &extent, &count) != 0)
    return {0, 0};
  return {std::size_t(count), extent};
}

std::string TextLayout::cut(TTF_Font* font, const std::string& line, double width) {
  if (measure(font, line) <= width) return line;
  // Leaves room for the ellipsis. If the ellipsis alone is wider than `width`, the width passed is
  // zero or negative, fitting returns 0, and the result is the ellipsis alone.
  const std::size_t count = fitting(font, line, int(width) - measure(font, ELLIPSIS)).first;
  return std::string(Utf8::prefix(line, count)) + ELLIPSIS;
}

void TextLayout::wrap(TTF_Font* font, const std::string& paragraph, double wrapWidth) {
  std::string line;
  std::size_t start = 0;
  while (true) {
    const std::size_t space = paragraph.find(' ', start);
    const std::string word =
        paragraph.substr(start, space == std::string::npos ? space : space - start);
    const std::string longer = line.empty() ? word : line + " " + word;
    // A line's first word is always taken. Consecutive spaces yield empty words, which join as
    // extra spaces.
    if (line.empty() || measure(font, longer) <= wrapWidth) {
      line = longer;
    } else {
      lines_.push_back(line);
      line = word;
    }
    if (space == std::string::npos) break;
    start = space + 1;
  }
  // Pushed even when empty, so an empty paragraph still takes one line.
  lines_.push_back(line);
}

}  // namespace fl
