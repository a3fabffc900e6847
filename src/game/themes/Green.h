#pragma once

#include "game/themes/Theme.h"

namespace tavrin::game::themes {

// The meadow: two clouds drift left between a tree on each side; the left tree's leaves sway.
class Green : public Theme {
 public:
  static constexpr int TIME_TREE = 400;     // milliseconds per leaves frame
  static constexpr double CLOUD_SPEED = 5;  // stage pixels per second, leftwards

  Green();
  int update(const core::Param& p) override;

 private:
  static void drift(core::Some& cloud, const core::Param& p);

  std::shared_ptr<core::Some> cloud0_;
  std::shared_ptr<core::Some> cloud1_;
  std::shared_ptr<core::Some> treeLeft_;
  std::shared_ptr<core::SomeAnim> leaves_;
  std::shared_ptr<core::Some> treeRight_;
  int timeLeaves_ = 0;
};

}  // namespace tavrin::game::themes
