/*
 * Drives the in-game score readout. Bind attaches the text fields and resets the shown count. Each
 * frame, updateScore moves the shown number toward the board's score, adding hard multiplier times
 * level per frame and enlarging the text while it counts. When the board's multiplier exceeds one,
 * it pops up a multiplier that fades and grows, and hides once the count catches up.
 */
#include "menu/widgets/ScoreDisplay.h"

#include <algorithm>
#include <string>

#include "core/Tools.h"
#include "game/board/Board.h"
#include "menu/widgets/Text.h"

namespace tavrin::menu {

namespace {

// The score grows this much while it counts.
constexpr double kCountingScale = 1.15;

}  // namespace

std::string ScoreDisplay::format(int score) {
  constexpr int kDigits = 6;
  return core::Tools::padZero(score, kDigits);
}

void ScoreDisplay::bind(std::shared_ptr<Text> score, std::shared_ptr<Text> level,
                        std::shared_ptr<Text> multi) {
  score_ = std::move(score);
  level_ = std::move(level);
  multi_ = std::move(multi);
  if (score_) score_->centerTextCoords();
  // A value of -1 makes the next update snap to the board's score instead of counting up from
  // zero.
  scoreNum_ = -1;
}

void ScoreDisplay::updateScore(const core::Param& p, const game::Board& board) {
  if (!score_) return;
  if (scoreNum_ == board.score()) {
    score_->setScale(1);
    if (multi_) multi_->setVisible(false);
    return;
  }
  // A lower board score, or a step that went past it, snaps straight to the board's score.
  if (scoreNum_ == -1 || scoreNum_ >= board.score()) {
    scoreNum_ = board.score();
  } else {
    countUp(p, board);
  }
  score_->setText(format(scoreNum_));
  if (level_) level_->setText("x" + std::to_string(board.level()));
}

void ScoreDisplay::countUp(const core::Param& p, const game::Board& board) {
  scoreNum_ += board.hardMult() * board.level();
  score_->setScale(kCountingScale);
  if (board.multiScore() > 1 && multi_) showMultiplier(p, board);
}

void ScoreDisplay::showMultiplier(const core::Param& p, const game::Board& board) {
  if (!multi_->visible()) {
    multi_->setText("x" + std::to_string(board.multiScore()));
    multi_->setX(board.multiX());
    multi_->setY(board.multiY());
    multi_->setAlpha(1);
    multi_->setScale(1);
    multi_->centerTextCoords();
    multi_->setVisible(true);
    return;
  }
  // Grows by one a second and is gone in half a second.
  multi_->setAlpha(std::max(0.0, multi_->alpha() - 2 * p.rtick()));
  multi_->setScale(multi_->scaleX() + p.rtick());
}

}  // namespace tavrin::menu
