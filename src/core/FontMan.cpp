#include "core/FontMan.h"

#include <iostream>

#include "core/Config.h"
#include "platform/window/Assets.h"

namespace tavrin::core {

void FontMan::init() {
  formats_.clear();
  const auto path = fl::Assets::getPath(FONT_ID);
  font_ = path ? fl::Font::fromFile(*path) : nullptr;
  if (!path)
    std::cerr << "vestrel: the font '" << FONT_ID
              << "' is not among the assets; texts are not shown\n";
}

std::shared_ptr<const fl::TextFormat> FontMan::getFormat(double size, std::uint32_t color,
                                                         bool bold,
                                                         const std::optional<std::string>& align) {
  const FormatKey key{size, color, bold, align};
  if (const auto found = formats_.find(key); found != formats_.end()) return found->second;
  auto format = std::make_shared<const fl::TextFormat>(fl::TextFormat{
      .font = font_ ? font_->fontName() : std::string(),
      .size = size,
      .color = color,
      .bold = bold,
      .align = fl::TextFormat::alignFromName(align),
  });
  formats_.emplace(key, format);
  return format;
}

fl::GlowFilter FontMan::outline(std::uint32_t color) {
  const double blur = 4 * Config::FSCALE;
  return fl::GlowFilter{.color = color, .alpha = 1, .blurX = blur, .blurY = blur, .strength = 10};
}

}  // namespace tavrin::core
