#include "game/board/BallPool.h"

#include "platform/DisplayObjectContainer.h"

namespace tavrin::game {

BallPool::BallPool(std::shared_ptr<core::TileMan> tm, std::string style)
    : _tm(std::move(tm)), _style(std::move(style)) {}

std::shared_ptr<Ball> BallPool::take(int color, const Cell& cell) {
  if (_balls.empty()) return std::make_shared<Ball>(_tm, _style, color, cell);
  auto ball = std::move(_balls.back());
  _balls.pop_back();
  ball->reset(_style, color, cell);
  return ball;
}

void BallPool::give(const std::shared_ptr<Ball>& ball) {
  // A selected ball may go with a line: it comes back at rest.
  ball->unselect();
  if (auto* parent = ball->parent()) parent->removeChild(ball);
  _balls.push_back(ball);
}

}  // namespace tavrin::game
