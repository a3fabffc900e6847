#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/TileMan.h"
#include "game/board/Ball.h"
#include "game/board/Cell.h"

namespace tavrin::game {

// The balls a board has taken off: reused for new balls so that a long game builds no more
// balls than it ever showed at once.
class BallPool {
 public:
  // style: the ball style of the balls it hands out.
  BallPool(std::shared_ptr<core::TileMan> tm, std::string style);

  const std::string& style() const { return style_; }
  // The style of the balls taken from now on.
  void setStyle(std::string style) { style_ = std::move(style); }
  // A small ball of `color` on `cell`, not yet on the display: the last one pooled, or a new one.
  std::shared_ptr<Ball> take(int color, const Cell& cell);
  // Takes the ball off the display and keeps it for reuse.
  void give(const std::shared_ptr<Ball>& ball);

 private:
  std::shared_ptr<core::TileMan> tm_;
  std::string style_;
  std::vector<std::shared_ptr<Ball>> balls_;
};

}  // namespace tavrin::game
