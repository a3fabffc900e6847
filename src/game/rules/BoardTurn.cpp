#include "game/rules/BoardTurn.h"

namespace tavrin::game {

BoardTurn::BoardTurn(GameMode mode, bool playerFirst)
    : _mode(mode), _turn(playerFirst ? TURN_PLAYER : TURN_GAME) {}

bool BoardTurn::acceptsClick(bool boardStands, bool ballWalks) const {
  return boardStands && !ballWalks && (!turnBased() || _turn == TURN_PLAYER);
}

void BoardTurn::landed(bool removedLines, bool ballsLeft) {
  if (turnBased() && (!removedLines || !ballsLeft)) _turn = TURN_GAME;
}

void BoardTurn::waveJoined(bool ballsLeft) {
  if (ballsLeft || !turnBased()) _turn = TURN_PLAYER;
}

void BoardTurn::undone() { _turn = TURN_PLAYER; }

}  // namespace tavrin::game
