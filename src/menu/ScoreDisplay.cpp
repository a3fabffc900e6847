/*
 * Shows the board's score as a six-digit counter that climbs towards the board's score on each
 * update and is drawn enlarged while it climbs. It also shows the level as "xN" and a multiplier
 * popup that fades and grows while the count runs. bind must come before updateScore, and it
 * resets the shown number so that the first update takes the board's score at once. updateScore
 * either snaps or calls countUp, which in turn calls showMultiplier.
 */
#include "menu/ScoreDisplay.h"

#include <algorithm>
#include <string>

#include "core/Tools.h"
#include "game/board/Board.h"
#include "menu/Text.h"

namespace tavrin::menu {

namespace {

// The score grows this much while it counts.
constexpr double kCountingScale = 1.15;

}  // namespace

// Every score text on the menu goes through here, so all of them share the same six-digit width.
std::string ScoreDisplay::format(int score) {
  constexpr int kDigits = 6;
  return core::Tools::padZero(score, kDigits);
}

void ScoreDisplay::bind(std::shared_ptr<Text> score, std::shared_ptr<Text> level,
                        std::shared_ptr<Text> multi) {
  _score = std::move(score);
  _level = std::move(level);
  _multi = std::move(multi);
  if (_score) _score->centerTextCoords();
  // -1 means nothing has been shown yet, so the next updateScore takes the board's score directly
  // instead of counting up from a value left by an earlier game.
  _scoreNum = -1;
}

void ScoreDisplay::updateScore(const core::Param& p, const game::Board& board) {
  if (!_score) return;
  // Once the counter has caught up, it returns to normal size and the popup is hidden, so the next
  // rise sets the popup up again.
  if (_scoreNum == board.score()) {
    _score->setScale(1);
    if (_multi) _multi->setVisible(false);
    return;
  }
  // The counter only climbs. On the first update, or when the board's score is at or below the
  // shown one, the shown number takes the board's score at once.
  if (_scoreNum == -1 || _scoreNum >= board.score()) {
    _scoreNum = board.score();
  } else {
    countUp(p, board);
  }
  _score->setText(format(_scoreNum));
  if (_level) _level->setText("x" + std::to_string(board.level()));
}

void ScoreDisplay::countUp(const core::Param& p, const game::Board& board) {
  // Each update adds hardMult times level: with hardMult 2 at level 3, that is 6 per update. An
  // overshoot is taken back on the next update through the snapping branch.
  _scoreNum += board.hardMult() * board.level();
  _score->setScale(kCountingScale);
  if (board.multiScore() > 1 && _multi) showMultiplier(p, board);
}

void ScoreDisplay::showMultiplier(const core::Param& p, const game::Board& board) {
  // On the first call of a count, the popup is placed at the board's multiplier position, fully
  // opaque and at normal size. Later calls only fade it and grow it.
  if (!_multi->visible()) {
    _multi->setText("x" + std::to_string(board.multiScore()));
    _multi->setX(board.multiX());
    _multi->setY(board.multiY());
    _multi->setAlpha(1);
    _multi->setScale(1);
    _multi->centerTextCoords();
    _multi->setVisible(true);
    return;
  }
  // Grows by one a second and is gone in half a second.
  _multi->setAlpha(std::max(0.0, _multi->alpha() - 2 * p._rtick));
  _multi->setScale(_multi->scaleX() + p._rtick);
}

}  // namespace tavrin::menu
