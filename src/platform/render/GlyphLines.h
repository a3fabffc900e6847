#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/render/Canvas.h"
#include "platform/render/GlowPainter.h"

struct SDL_Surface;

namespace fl {

class BitmapData;

// A text's lines of glyphs with at most one glow under them, composed a row at a time into a
// packed picture: the pixels a Canvas gives, without its four floats a pixel (at full HD a
// text's canvas takes megabytes, which the frame that shows the text paid for).
class GlyphLines {
 public:
  struct Line {
    const SDL_Surface* glyphs;  // 32-bit ARGB, straight alpha; another format is left out
    int x, y;                   // its top-left corner in the picture
  };

  // A picture of width x height whose glyphs show only within the columns given; a later line
  // lies over an earlier one where they share rows.
  GlyphLines(int width, int height, std::vector<Line> lines, Canvas::Columns within);

  std::shared_ptr<BitmapData> compose(const std::optional<GlowPainter>& glow) const;

 private:
  // Row y of the lines laid over one another on clear pixels, as a Canvas lays them.
  void layRow(int y, std::vector<Canvas::Pixel>& row) const;

  int width_;
  int height_;
  std::vector<Line> lines_;
  int from_;
  int to_;
};

}  // namespace fl
