#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "platform/display/GlowFilter.h"
#include "platform/text/Font.h"
#include "platform/text/TextFormat.h"

namespace tavrin::core {

// The game's one font and the text formats drawn with it, made once for each combination of
// size, colour, weight and alignment and shared by every text that asks for it.
class FontMan {
 public:
  FontMan() = delete;

  // Loads the font asset and checks that it is whole and draws the game's texts; throws
  // fl::DamagedInstallation, naming it, when it is missing or does not.
  static void init();
  // `align` is "left", "center", "right" or absent (left).
  static std::shared_ptr<const fl::TextFormat> getFormat(double size, std::uint32_t color,
                                                         bool bold,
                                                         const std::optional<std::string>& align);

  // The glow around a text in the colour given, which outlines its letters at any text scale.
  static fl::GlowFilter outline(std::uint32_t color);

  static constexpr const char* FONT_ID = "fonts/ruslan.ttf";

 private:
  using FormatKey = std::tuple<double, std::uint32_t, bool, std::optional<std::string>>;

  static inline std::shared_ptr<fl::Font> font_;
  static inline std::map<FormatKey, std::shared_ptr<const fl::TextFormat>> formats_;
};

}  // namespace tavrin::core
