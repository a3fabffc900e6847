#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL_ttf.h>

#include "platform/display/BitmapData.h"
#include "platform/display/GlowFilter.h"
#include "platform/text/TextFormat.h"

namespace fl {

// A text field's drawing, ready to be shown: a bitmap and where it lies in the field.
struct TextPicture {
  std::shared_ptr<BitmapData> bitmap;  // null when there is nothing to draw
  double x = 0;                        // the bitmap's top-left corner, in field units
  double y = 0;
  double scale = 1;  // bitmap pixels per field unit
};

// Draws a text field's box (background, border), its lines placed and aligned in the box, and
// the glows around all of it into one picture.
class TextPainter {
 public:
  // The least space between the box's edges and its text, in field units.
  static constexpr double GUTTER = 2;

  struct Box {
    double width = 0;
    double height = 0;
    std::optional<std::uint32_t> background;  // 0xRRGGBB fill
    std::optional<std::uint32_t> border;      // 0xRRGGBB frame
    bool caret = false;                       // a bar after the last letter, where typing goes
    double inset = GUTTER;                    // space between the box's edges and the lines
    bool middle = false;                      // lines centred between top and bottom
    // Letters and caret show only within the inset, and lines that start below the box are
    // left out: a long text costs no more than its box.
    bool clip = false;
    // Lines wider than the box move left so that the end of the last one, where typing goes,
    // shows with room for the caret.
    bool endInView = false;
  };

  TextPainter(TextFormat format, Box box, std::vector<GlowFilter> glows)
      : format_(std::move(format)), box_(box), glows_(std::move(glows)) {}

  // `font` must be the format's face at `scale` times its size; null draws the box alone.
  TextPicture paint(TTF_Font* font, const std::vector<std::string>& lines, double scale) const;

 private:
  int alignedX(int lineWidth, int boxWidth, int inset) const;
  // Where the first of `lineCount` lines starts.
  int topOfLines(int lineCount, int lineHeight, int boxHeight, int inset) const;
  // How far the lines move left to keep the end of the last one in view.
  int endShift(TTF_Font* font, const std::vector<std::string>& lines, int boxWidth, int inset,
               int caretWidth) const;
  SDL_Rect caretRect(TTF_Font* font, const std::vector<std::string>& lines, int boxWidth,
                     int boxHeight, int inset, int caretWidth) const;

  TextFormat format_;
  Box box_;
  std::vector<GlowFilter> glows_;
};

}  // namespace fl
