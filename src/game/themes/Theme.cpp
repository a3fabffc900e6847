#include "game/themes/Theme.h"

namespace tavrin::game::themes {

Theme::Theme(const std::string& imageId, const std::string& xmlId) {
  _tm = std::make_shared<core::TileMan>(imageId, xmlId);
  setMouseEnabled(false);
  setMouseChildren(false);
  _bottle = std::make_shared<Bottle>(_tm);
}

}  // namespace tavrin::game::themes
