#pragma once

#include "game/themes/Theme.h"

namespace tavrin::game::themes {

// The desert: a veil of blown sand drifts across the screen, a different one on every crossing.
class Yellow : public Theme {
 public:
  static constexpr double SAND_SPEED = 50;  // stage pixels per second, rightwards

  Yellow();
  int update(const core::Param& p) override;

 private:
  std::shared_ptr<core::SomeAnim> sand_;
};

}  // namespace tavrin::game::themes
