#include "game/board/BallPool.h"

#include "platform/display/DisplayObjectContainer.h"

namespace tavrin::game {

BallPool::BallPool(std::shared_ptr<core::TileMan> tm, std::string style)
    : tm_(std::move(tm)), style_(std::move(style)) {}

std::shared_ptr<Ball> BallPool::take(int color, const Cell& cell) {
  if (balls_.empty()) return std::make_shared<Ball>(tm_, style_, color, cell);
  auto ball = std::move(balls_.back());
  balls_.pop_back();
  ball->reset(style_, color, cell);
  return ball;
}

void BallPool::give(const std::shared_ptr<Ball>& ball) {
  // A selected ball may go with a line: it comes back at rest.
  ball->unselect();
  if (auto* parent = ball->parent()) parent->removeChild(ball);
  balls_.push_back(ball);
}

}  // namespace tavrin::game
