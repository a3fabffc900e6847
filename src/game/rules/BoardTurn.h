#pragma once

#include "game/rules/GameMode.h"

namespace tavrin::game {

// Whose turn it is on a board, and so whether a player's move may start. In the classic and the
// time mode the player moves and the waves answer in turn; in the action mode waves come on a
// timer and the player may move whenever no ball walks.
class BoardTurn {
 public:
  enum class Turn {
    TURN_GAME,    // the next wave grows and joins the board
    TURN_PLAYER,  // a ball may be selected and walk
  };
  using enum Turn;

  // A board restored with a ball to move starts with the player; any other with a wave.
  BoardTurn(GameMode mode, bool playerFirst);

  GameMode mode() const { return _mode; }
  Turn turn() const { return _turn; }
  bool turnBased() const { return isTurnBased(_mode); }

  // A click may select a ball or start a move only while the board stands still on screen,
  // no ball walks and, where turns are taken, it is the player's turn: a move started while a
  // wave grows would head for cells that the wave is about to fill.
  bool acceptsClick(bool boardStands, bool ballWalks) const;

  // A landing that removed no line hands the turn to the waves, and so does one whose lines
  // took the last board ball: the player would have nothing left to move.
  void landed(bool removedLines, bool ballsLeft);
  // After a wave joined and its lines went, the player moves, if there is a ball to move.
  void waveJoined(bool ballsLeft);
  void undone();

 private:
  GameMode _mode;
  Turn _turn;
};

}  // namespace tavrin::game
