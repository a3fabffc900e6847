#pragma once

#include <vector>

#include "game/rules/GameMode.h"

namespace tavrin::game {

class BoardCells;

// Deals the waves of new balls: how many a wave has, on which free cells they lie and which
// colours they take.
class WavePlanner {
 public:
  // The most balls a wave ever has.
  static constexpr int MOST_PER_WAVE = 5;

  WavePlanner(GameMode mode, int hard);

  // Balls per wave; the classic mode adjusts it to the level before each wave.
  int howmany() const { return howmany_; }

  // The size of the next classic-mode wave, which for some levels alternates with the previous.
  static int howmanyFor(int hard, int level, int previous);

  // Deals the next wave as small balls on free cells, each cell drawn before its colour; a
  // board with too few free cells gets a smaller wave. Returns the cells dealt, in order.
  std::vector<int> threeNew(BoardCells& cells, int level);

 private:
  GameMode mode_;
  int hard_;
  int howmany_;
};

}  // namespace tavrin::game
