#pragma once

#include <optional>

#include "game/rules/GameMode.h"

namespace tavrin::game {

// Whose turn it is on a board, and so when a player's move may start. In the classic and the
// time mode the player moves and the waves answer in turn, and a move chosen in the waves' turn
// is held back for the player's; in the action mode waves come on a timer and a move starts
// whenever it is chosen.
class BoardTurn {
 public:
  enum class Turn {
    TURN_GAME,    // the next wave grows and joins the board
    TURN_PLAYER,  // a chosen ball walks
  };
  using enum Turn;

  // A board restored with a ball to move starts with the player; any other with a wave.
  BoardTurn(GameMode mode, bool playerFirst);

  GameMode mode() const { return mode_; }
  Turn turn() const { return turn_; }
  bool turnBased() const { return isTurnBased(mode_); }

  // Turn by turn a move chosen while a wave grows waits until the wave has joined: the wave may
  // yet take its target, or its ball with a line.
  bool movesWait() const { return turnBased() && turn_ == TURN_GAME; }
  // Holds a move back for the player's turn; a later one takes its place.
  void holdMove(int target) { heldMove_ = target; }
  // In the player's turn, the target of the move held back for it, once.
  std::optional<int> takeHeldMove();
  void dropHeldMove() { heldMove_.reset(); }

  // A landing that removed no line hands the turn to the waves, and so does one whose lines
  // took the last board ball: the player would have nothing left to move.
  void landed(bool removedLines, bool ballsLeft);
  // After a wave joined and its lines went, the player moves, if there is a ball to move.
  void waveJoined(bool ballsLeft);
  // The player's turn, without a held move: the board goes back to before the last move.
  void undone();

 private:
  GameMode mode_;
  Turn turn_;
  std::optional<int> heldMove_;
};

}  // namespace tavrin::game
