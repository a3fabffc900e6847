#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace fl {

enum class TextFormatAlign { LEFT, CENTER, RIGHT };

// How a text field draws its characters: which registered font, how large, in what colour.
struct TextFormat {
  std::string font;         // the name of a font registered with fl::Font
  double size = 12;         // em height in pixels
  std::uint32_t color = 0;  // 0xRRGGBB
  bool bold = false;
  TextFormatAlign align = TextFormatAlign::LEFT;

  bool operator==(const TextFormat&) const = default;

  // "left", "center" or "right"; anything else, or nothing, aligns left.
  static TextFormatAlign alignFromName(const std::optional<std::string>& name);
};

}  // namespace fl
