#pragma once

#include <memory>
#include <string>

#include "core/AssetNames.h"
#include "game/themes/Theme.h"

namespace tavrin::game::themes {

// Makes the colour theme of an id.
class ThemeFactory {
 public:
  // The theme of the default settings, which stands in for an id without a theme.
  static constexpr const char* DEFAULT_ID = core::assets::theme::PURPLE;

  // The id itself when a theme has it, else DEFAULT_ID: every id leads to a theme.
  static std::string resolve(const std::string& id);
  // The theme of an id; null for an id without a theme.
  static std::shared_ptr<Theme> create(const std::string& id);
};

}  // namespace tavrin::game::themes
