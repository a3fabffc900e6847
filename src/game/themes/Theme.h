#pragma once

#include <memory>
#include <string>

#include "core/Some.h"
#include "game/board/Bottle.h"

namespace tavrin::game::themes {

// Everything behind the board: a colour theme's picture, scenery and music, and the theme's own
// bottle, which the board of a game takes over. The colour classes derive from it.
class Theme : public core::Some {
 public:
  Theme(const std::string& imageId, const std::string& xmlId);

  std::string _id;
  // Built on the theme's atlas; not one of the theme's children.
  std::shared_ptr<Bottle> _bottle;
  int _state = 0;
  int _bottleState = 0;
};

}  // namespace tavrin::game::themes
