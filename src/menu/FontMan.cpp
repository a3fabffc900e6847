/*
 * Loads the menu font in init and hands out text formats cached by size, colour, weight and
 * alignment, so equal requests share one format object.
 */
#include "menu/FontMan.h"

#include <iostream>

#include "platform/Assets.h"

namespace tavrin::menu {

void FontMan::init() {
  // Formats made for an earlier font are dropped, since each one holds that font's name.
  _formats.clear();
  const auto path = fl::Assets::getPath(FONT_ID);
  _font = path ? fl::Font::fromFile(*path) : nullptr;
  if (!path)
    std::cerr << "vestrel: the font '" << FONT_ID
              << "' is not among the assets; texts are not shown\n";
}

std::shared_ptr<const fl::TextFormat> FontMan::getFormat(double size, std::uint32_t color,
                                                         bool bold,
                                                         const std::optional<std::string>& align) {
  const FormatKey key{size, color, bold, align};
  if (const auto found = _formats.find(key); found != _formats.end()) return found->second;
  auto format = std::make_shared<const fl::TextFormat>(fl::TextFormat{
      .font = _font ? _font->fontName() : std::string(),
      .size = size,
      .color = color,
      .bold = bold,
      .align = fl::TextFormat::alignFromName(align),
  });
  _formats.emplace(key, format);
  return format;
}

}  // namespace tavrin::menu
