/*
 * Renders a text field into one bitmap. paint converts the box to pixels at `scale` and places
 * each line aligned in the box, shifted left when the end must stay in view. It drops letters
 * outside the shown columns, renders the rest with SDL_ttf, and grows an Extent over everything
 * drawn. The bitmap is that extent plus a margin for the glows. Plain lines with at most one glow
 * are composed through GlyphLines; anything with a background, border, caret or several glows goes
 * through a Canvas. The returned x and y map the bitmap's corner back to field units.
 */
#include "platform/text/TextPainter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/render/Canvas.h"
#include "platform/render/GlowPainter.h"
#include "platform/render/GlyphLines.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"

namespace fl {
namespace {

// Deleter that lets unique_ptr free each rendered glyph surface when its PlacedLine goes.
struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

struct PlacedLine {
  std::unique_ptr<SDL_Surface, SurfaceFree> glyphs;
  int x, y;
};

// The smallest pixel rectangle holding everything drawn so far.
struct Extent {
  // Starts inverted so it reads empty until the first include. Zero or negative sizes are ignored,
  // so they never make it non-empty.
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  bool empty() const { return left >= right || top >= bottom; }
  void include(int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    left = std::min(left, x);
    top = std::min(top, y);
    right = std::max(right, x + w);
    bottom = std::max(bottom, y + h);
  }
};

// The columns where letters may show.
struct Span {
  int left, right;
};

// The letters of a line placed at `x` that reach into `shown`, and where they start: those
// wholly before it are skipped and those after it left out, so a long line is not drawn whole.
struct Slice {
  std::string text;
  int x;
};

// A line wholly inside `shown` is returned as is. Otherwise the letters that fit whole before
// shown.left are dropped and x advances by their width. For example, with x = -30, shown.left = 2
// and 10-pixel letters, fitting(32) gives 3 letters and 30 pixels, so x becomes 0 and the fourth
// letter straddles the edge.
Slice visibleSlice(TTF_Font* font, const std::string& line, int x, int width, Span shown) {
  if (x >= shown.left && x + width <= shown.right) return {line, x};
  std::size_t from = 0;
  if (x < shown.left) {
    const auto [count, extent] = TextLayout::fitting(font, line, shown.left - x);
    from = Utf8::prefix(line, count).size();
    x += extent;
  }
  const std::string rest = line.substr(from);
  // When the rest starts at or past shown.right, the width is zero or negative, fitting returns 0,
  // and one letter is kept.
  const auto [count, extent] = TextLayout::fitting(font, rest, shown.right - x);
  // The letter at the right edge shows in part.
  return {std::string(Utf8::prefix(rest, count + 1)), x};
}

}  // namespace

// CENTER centres in the whole box; LEFT and RIGHT keep the inset. For a box of 100, a line of 40
// and an inset of 2: CENTER gives 30, RIGHT 58, LEFT 2.
int TextPainter::alignedX(int lineWidth, int boxWidth, int inset) const {
  switch (format_.align) {
    case TextFormatAlign::CENTER:
      return (boxWidth - lineWidth) / 2;
    case TextFormatAlign::RIGHT:
      return boxWidth - inset - lineWidth;
    case TextFormatAlign::LEFT:
      break;
  }
  return inset;
}

int TextPainter::topOfLines(int lineCount, int lineHeight, int boxHeight, int inset) const {
  // With middle set, 2 lines of 15 in a box of 50 start at (50 - 30) / 2 = 10.
  return box_.middle ? (boxHeight - lineCount * lineHeight) / 2 : inset;
}

int TextPainter::endShift(TTF_Font* font, const std::vector<std::string>& lines, int boxWidth,
                          int inset, int caretWidth) const {
  const int lineWidth = lines.empty() ? 0 : TextLayout::measure(font, lines.back());
  const int end = alignedX(lineWidth + caretWidth, boxWidth, inset) + lineWidth + caretWidth;
  return std::max(0, end - (boxWidth - inset));
}

SDL_Rect TextPainter::caretRect(TTF_Font* font, const std::vector<std::string>& lines, int boxWidth,
                                int boxHeight, int inset, int caretWidth) const {
  const int lineHeight = TTF_FontHeight(font);
  // With no lines, the caret sits on the first row at the aligned position of an empty line.
  const int last = lines.empty() ? 0 : int(lines.size()) - 1;
  const int lineWidth = lines.empty() ? 0 : TextLayout::measure(font, lines.back());
  // The line is placed as if the caret were one more letter of it.
  const int x = alignedX(lineWidth + caretWidth, boxWidth, inset) + lineWidth;
  const int y = topOfLines(last + 1, lineHeight, boxHeight, inset) + last * lineHeight;
  // In a box lower than the font's lines it ends at the box's inner edge.
  const int room = boxHeight - inset - y;
  return {x, y, caretWidth, room > 0 ? std::min(lineHeight, room) : lineHeight};
}

TextPicture TextPainter::paint(TTF_Font* font, const std::vector<std::string>& lines,
                               double scale) const {
  // Box measures are field units; rounding them at this scale gives the pixel sizes every later
  // step uses.
  const int boxWidth = int(std::lround(box_.width * scale));
  const int boxHeight = int(std::lround(box_.height * scale));
  const int inset = int(std::lround(box_.inset * scale));
  Extent extent;
  // A background or border puts the whole box in the picture even when there is no text.
  if (box_.background || box_.border) extent.include(0, 0, boxWidth, boxHeight);

  // Without clipping, the span is too wide to cut anything. It is halved so that adding the bitmap
  // offset dx to it later cannot overflow.
  const Span shown = box_.clip ? Span{inset, boxWidth - inset} : Span{INT_MIN / 2, INT_MAX / 2};

  std::vector<PlacedLine> placed;
  std::optional<SDL_Rect> caret;
  if (font != nullptr) {
    // Splits 0xRRGGBB into the red, green and blue bytes, fully opaque.
    const SDL_Color color{Uint8(format_.color >> 16), Uint8(format_.color >> 8),
                          Uint8(format_.color), 255};
    const int lineHeight = TTF_FontHeight(font);
    // The caret is 2 field units wide and at least 1 pixel.
    const int caretWidth = std::max(1, int(std::lround(2 * scale)));
    const int shift = box_.endInView ? endShift(font, lines, boxWidth, inset, caretWidth) : 0;
    const int top = topOfLines(int(lines.size()), lineHeight, boxHeight, inset);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const int y = top + int(i) * lineHeight;
      // Lines go top to bottom, so the first one starting at or below the box's bottom ends the
      // loop.
      if (box_.clip && y >= boxHeight) break;
      // An empty line renders nothing but still keeps its row, since y comes from the index.
      if (lines[i].empty()) continue;
      const int width = TextLayout::measure(font, lines[i]);
      const int x = alignedX(width, boxWidth, inset) - shift;
      const Slice slice = visibleSlice(font, lines[i], x, width, shown);
      std::unique_ptr<SDL_Surface, SurfaceFree> glyphs(
          TTF_RenderUTF8_Blended(font, slice.text.c_str(), color));
      if (!glyphs) continue;
      // Only the part within `shown` counts toward the extent, so letters cut by clipping do not
      // widen the bitmap.
      const int left = std::max(slice.x, shown.left);
      extent.include(left, y, std::min(slice.x + glyphs->w, shown.right) - left, glyphs->h);
      placed.push_back({std::move(glyphs), slice.x, y});
    }
    if (box_.caret) {
      SDL_Rect bar = caretRect(font, lines, boxWidth, boxHeight, inset, caretWidth);
      // The caret moves with the text's shift.
      bar.x -= shift;
      if (!box_.clip || bar.y < boxHeight) {
        extent.include(bar.x, bar.y, bar.w, bar.h);
        caret = bar;
      }
    }
  }
  if (extent.empty()) return {nullptr, 0, 0, scale};

  int margin = 0;
  // The margin is the sum of the glows' reaches, kept on every side of the extent.
  for (const GlowFilter& glow : glows_) margin += GlowPainter::reach(glow, scale);
  const int width = extent.right - extent.left + 2 * margin;
  const int height = extent.bottom - extent.top + 2 * margin;
  // These offsets move the extent's top-left corner to (margin, margin). For example, extent.left
  // = -5 with margin 4 gives dx = 9, and the picture's x is -9 / scale field units.
  const int dx = margin - extent.left, dy = margin - extent.top;
  // The shown columns, moved into bitmap coordinates.
  const Canvas::Columns within{shown.left + dx, shown.right + dx};
  // Most texts are lines and a glow: composed without a canvas.
  if (!box_.background && !box_.border && !caret && glows_.size() <= 1) {
    std::vector<GlyphLines::Line> lines;
    for (const PlacedLine& line : placed)
      lines.push_back({line.glyphs.get(), line.x + dx, line.y + dy});
    std::optional<GlowPainter> glow;
    if (!glows_.empty()) glow.emplace(glows_.front(), scale);
    return {GlyphLines(width, height, std::move(lines), within).compose(glow), -dx / scale,
            -dy / scale, scale};
  }
  Canvas canvas(width, height);
  if (box_.background) canvas.fill(dx, dy, boxWidth, boxHeight, *box_.background);
  if (box_.border) {
    // The border is one field unit thick, at least 1 pixel, drawn as four strips inside the box's
    // edges.
    const int t = std::max(1, int(std::lround(scale)));
    canvas.fill(dx, dy, boxWidth, t, *box_.border);
    canvas.fill(dx, dy + boxHeight - t, boxWidth, t, *box_.border);
    canvas.fill(dx, dy, t, boxHeight, *box_.border);
    canvas.fill(dx + boxWidth - t, dy, t, boxHeight, *box_.border);
  }
  for (const PlacedLine& line : placed) canvas.draw(*line.glyphs, line.x + dx, line.y + dy, within);
  // The caret takes the text's colour.
  if (caret) canvas.fill(caret->x + dx, caret->y + dy, caret->w, caret->h, format_.color);
  // Glows come last, so they surround the box, the text and the caret alike.
  for (const GlowFilter& glow : glows_) GlowPainter::paint(canvas, glow, scale);
  return {canvas.toBitmapData(), -dx / scale, -dy / scale, scale};
}

}  // namespace fl
