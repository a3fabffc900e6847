/*
 * Passes the turn between the player and the waves as moves land, waves join and moves are undone;
 * a held move is handed out only in the player's turn.
 */
#include "game/rules/BoardTurn.h"

#include <utility>

namespace tavrin::game {

BoardTurn::BoardTurn(GameMode mode, bool playerFirst)
    : mode_(mode), turn_(playerFirst ? TURN_PLAYER : TURN_GAME) {}

std::optional<int> BoardTurn::takeHeldMove() {
  if (turn_ != TURN_PLAYER) return std::nullopt;
  // The exchange empties the hold, so each held move is taken once.
  return std::exchange(heldMove_, std::nullopt);
}

void BoardTurn::landed(bool removedLines, bool ballsLeft) {
  if (turnBased() && (!removedLines || !ballsLeft)) turn_ = TURN_GAME;
}

void BoardTurn::waveJoined(bool ballsLeft) {
  if (ballsLeft || !turnBased()) turn_ = TURN_PLAYER;
}

void BoardTurn::undone() {
  turn_ = TURN_PLAYER;
  heldMove_.reset();
}

}  // namespace tavrin::game
