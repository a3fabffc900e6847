#pragma once

#include <memory>
#include <vector>

#include "core/SomeAnim.h"
#include "core/TileMan.h"
#include "platform/display/DisplayObjectContainer.h"

namespace tavrin::game {

// The explosions of removed balls: every running explosion shows its next frame together with
// the others, at most once a frame and no sooner than TIME_BLOW after the last step; one that
// has shown all its frames goes back to the pool.
class BlowPool {
 public:
  static constexpr int TIME_BLOW = 60;  // milliseconds per explosion frame
  static constexpr int FRAMES = 5;

  // Explosions are shown on top of `layer`, which outlives the pool.
  BlowPool(std::shared_ptr<core::TileMan> tm, fl::DisplayObjectContainer& layer);

  void blow(double x, double y);
  void update(int tick);

  int running() const { return static_cast<int>(blows_.size()); }

 private:
  std::shared_ptr<core::TileMan> tm_;
  fl::DisplayObjectContainer& layer_;
  std::vector<std::shared_ptr<core::SomeAnim>> blows_;
  std::vector<std::shared_ptr<core::SomeAnim>> blowsOff_;
  int timeBlow_ = 0;  // milliseconds gathered toward the next frame
};

}  // namespace tavrin::game
