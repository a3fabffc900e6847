#include "game/rules/BoardTurn.h"

#include <utility>

namespace tavrin::game {

BoardTurn::BoardTurn(GameMode mode, bool playerFirst)
    : _mode(mode), _turn(playerFirst ? TURN_PLAYER : TURN_GAME) {}

std::optional<int> BoardTurn::takeHeldMove() {
  if (_turn != TURN_PLAYER) return std::nullopt;
  return std::exchange(_heldMove, std::nullopt);
}

void BoardTurn::landed(bool removedLines, bool ballsLeft) {
  if (turnBased() && (!removedLines || !ballsLeft)) _turn = TURN_GAME;
}

void BoardTurn::waveJoined(bool ballsLeft) {
  if (ballsLeft || !turnBased()) _turn = TURN_PLAYER;
}

void BoardTurn::undone() {
  _turn = TURN_PLAYER;
  _heldMove.reset();
}

}  // namespace tavrin::game
