#include "game/themes/ThemeFactory.h"

#include <functional>
#include <map>

namespace tavrin::game::themes {

std::shared_ptr<Theme> ThemeFactory::create(const std::string& id, core::SoundMan& sndMan) {
  using Maker = std::function<std::shared_ptr<Theme>(core::SoundMan&)>;
  // One row per colour theme.
  static const std::map<std::string, Maker> makers = {};
  const auto found = makers.find(id);
  return found == makers.end() ? nullptr : found->second(sndMan);
}

}  // namespace tavrin::game::themes
