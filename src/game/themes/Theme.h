#pragma once

#include <string>

#include "core/Some.h"

namespace tavrin::game::themes {

// Everything behind the board: a colour theme's picture, scenery and music. The colour classes
// derive from it.
class Theme : public core::Some {
 public:
  static constexpr int BOTTLE_OK = 0;
  static constexpr int BOTTLE_HIDE = -1;
  static constexpr int BOTTLE_SHOW = 1;

  Theme(const std::string& imageId, const std::string& xmlId);

  std::string _id;
  int _state = 0;
  int _bottleState = 0;
};

}  // namespace tavrin::game::themes
