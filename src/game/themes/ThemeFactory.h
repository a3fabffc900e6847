#pragma once

#include <memory>
#include <string>

#include "core/SoundMan.h"
#include "game/themes/Theme.h"

namespace tavrin::game::themes {

// Makes the colour theme of an id; null for an id without a theme.
class ThemeFactory {
 public:
  static std::shared_ptr<Theme> create(const std::string& id, core::SoundMan& sndMan);
};

}  // namespace tavrin::game::themes
