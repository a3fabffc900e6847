#pragma once

#include <memory>
#include <string>

#include "core/Param.h"

namespace tavrin::game {
class Board;
}

namespace tavrin::menu {

class Text;

// The score of the game screen: counts up towards the board's score by a fixed step a frame,
// enlarged while it counts, with the line multiplier shown where the balls went.
class ScoreDisplay {
 public:
  // The game screen's texts; the next update shows the board's score at once.
  void bind(std::shared_ptr<Text> score, std::shared_ptr<Text> level, std::shared_ptr<Text> multi);
  // One playing frame; nothing before a game screen has been built.
  void updateScore(const core::Param& p, const game::Board& board);
  // The score as shown; -1 before anything was shown.
  int scoreNum() const { return scoreNum_; }
  // The game is over: what the end screen shows and sends is the board's own score.
  void settle(int score) { scoreNum_ = score; }
  // A score as every screen shows it: at least six digits, zeros in front.
  static std::string format(int score);

 private:
  void countUp(const core::Param& p, const game::Board& board);
  void showMultiplier(const core::Param& p, const game::Board& board);

  std::shared_ptr<Text> score_;
  std::shared_ptr<Text> level_;
  std::shared_ptr<Text> multi_;
  int scoreNum_ = 0;
};

}  // namespace tavrin::menu
