#pragma once

#include <memory>
#include <vector>

#include "core/Param.h"
#include "core/TileMan.h"
#include "game/board/Star.h"
#include "platform/display/DisplayObjectContainer.h"

namespace tavrin::game {

// The stars that fly from removed balls to the bottle; one that has arrived goes back to the
// pool.
class StarPool {
 public:
  // Stars fly on top of `layer`, which outlives the pool.
  StarPool(std::shared_ptr<core::TileMan> tm, fl::DisplayObjectContainer& layer);

  // A star from (x, y) to (tx, ty), in the layer's space.
  void launch(double x, double y, double tx, double ty);
  void update(const core::Param& p);

  int flying() const { return static_cast<int>(stars_.size()); }

 private:
  std::shared_ptr<core::TileMan> tm_;
  fl::DisplayObjectContainer& layer_;
  std::vector<std::shared_ptr<Star>> stars_;
  std::vector<std::shared_ptr<Star>> starsOff_;
};

}  // namespace tavrin::game
