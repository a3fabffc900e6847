#pragma once

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/display/BitmapData.h"
#include "platform/display/Rectangle.h"
#include "platform/text/Font.h"
#include "support/TempAssets.h"

namespace testing_support {

// The game's font file, as the dependency script installs it.
inline const char* fontFile() { return VESTREL_FONT_FILE; }

// The font registered with the text system; its family name is what formats ask for.
inline std::string registeredFontName() {
  const auto font = fl::Font::fromFile(fontFile());
  return font ? font->fontName() : std::string();
}

// Puts the font into a temporary asset folder under the game's asset id.
inline void addGameFont(TempAssets& assets) {
  std::ifstream in(fontFile(), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  assets.text("fonts/ruslan.ttf", bytes.str(), "FONT");
}

// The bounding box of the pixels of a picture that satisfy `match` (given 0xRRGGBB), and how
// many there are.
struct Ink {
  fl::Rectangle box;
  int count = 0;
};
template <class Match>
Ink findInk(const fl::BitmapData& picture, Match match) {
  Ink ink;
  int left = picture.width(), top = picture.height(), right = -1, bottom = -1;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (!match(picture.getPixel32(x, y) & 0xFFFFFF)) continue;
      ++ink.count;
      left = std::min(left, x), top = std::min(top, y), right = std::max(right, x),
      bottom = std::max(bottom, y);
    }
  }
  if (ink.count > 0)
    ink.box = {double(left), double(top), double(right - left + 1), double(bottom - top + 1)};
  return ink;
}
inline Ink findColour(const fl::BitmapData& picture, std::uint32_t rgb) {
  return findInk(picture, [rgb](std::uint32_t p) { return p == rgb; });
}

}  // namespace testing_support
