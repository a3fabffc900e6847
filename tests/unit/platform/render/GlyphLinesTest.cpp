#include "platform/render/GlyphLines.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/text/FontCache.h"
#include "support/ArgbSurface.h"
#include "support/FontFile.h"

namespace {

using testing_support::Surface;

// Two lines of real glyphs, composed as lines and laid on a canvas: the pictures must match pixel
// for pixel, with and without a glow, the glyphs whole or cut at the columns, and where the
// lines share a row (a font's glyphs may reach a row below its line height).
TEST(GlyphLines, ComposesThePixelsACanvasGives) {
  TTF_Font* font = fl::FontCache::shared().get(testing_support::fontFile(), 40, false);
  ASSERT_NE(font, nullptr);
  const SDL_Color colour{250, 240, 200, 255};
  std::vector<Surface> glyphs;
  for (const char* text : {"Glowing lines,", "one below the other"}) {
    glyphs.emplace_back(TTF_RenderUTF8_Blended(font, text, colour));
    ASSERT_NE(glyphs.back(), nullptr);
  }
  const int margin = 12;
  const int width = std::max(glyphs[0]->w, glyphs[1]->w) + 2 * margin;
  const int height = glyphs[0]->h + glyphs[1]->h + 2 * margin;
  const auto lines = [&](int shared) {
    return std::vector<fl::GlyphLines::Line>{
        {glyphs[0].get(), margin + 7, margin},
        {glyphs[1].get(), margin, margin + glyphs[0]->h - shared}};
  };
  const fl::GlowFilter glow{
      .color = 0x102030, .alpha = 0.9, .blurX = 8, .blurY = 6, .strength = 3, .quality = 2};
  struct Case {
    bool glowing;
    fl::Canvas::Columns within;
    int sharedRows;
  };
  for (const Case& c : {Case{true, {0, width}, 0}, Case{false, {0, width}, 0},
                        Case{true, {margin + 30, width - 40}, 0}, Case{true, {0, width}, 20}}) {
    SCOPED_TRACE(testing::Message()
                 << c.glowing << " " << c.within.from << "-" << c.within.to << " " << c.sharedRows);
    fl::Canvas canvas(width, height);
    for (const auto& line : lines(c.sharedRows))
      canvas.draw(*line.glyphs, line.x, line.y, c.within);
    std::optional<fl::GlowPainter> painter;
    if (c.glowing) {
      fl::GlowPainter::paint(canvas, glow, 1.5);
      painter.emplace(glow, 1.5);
    }
    const auto expected = canvas.toBitmapData();
    const auto picture =
        fl::GlyphLines(width, height, lines(c.sharedRows), c.within).compose(painter);
    int differing = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        differing += picture->getPixel32(x, y) != expected->getPixel32(x, y);
      }
    }
    EXPECT_EQ(differing, 0);
  }
}

}  // namespace
