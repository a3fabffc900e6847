#pragma once

#include "game/themes/Theme.h"

namespace tavrin::game::themes {

// The meadow: two clouds drift left between a tree on each side; the left tree's leaves sway.
class Green : public Theme {
 public:
  static constexpr int TIME_TREE = 400;     // milliseconds per leaves frame
  static constexpr double CLOUD_SPEED = 5;  // stage pixels per second, leftwards

  explicit Green(core::SoundMan& sndMan);
  int update(const core::Param& p) override;

 private:
  static void drift(core::Some& cloud, const core::Param& p);

  std::shared_ptr<core::Some> _cloud0;
  std::shared_ptr<core::Some> _cloud1;
  std::shared_ptr<core::Some> _treeLeft;
  std::shared_ptr<core::SomeAnim> _leaves;
  std::shared_ptr<core::Some> _treeRight;
  int _timeLeaves = 0;
};

}  // namespace tavrin::game::themes
