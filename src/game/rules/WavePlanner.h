#pragma once

#include <array>
#include <vector>

namespace tavrin::game {

class BoardCells;

// Deals the waves of new balls: how many a wave has, on which free cells they lie and which
// colours they take, and in the action mode how long the board waits between two waves.
class WavePlanner {
 public:
  // Wave interval of the action mode in milliseconds by level; level 0 is no level.
  static constexpr std::array<int, 22> COUNTERS{0,    4000, 3800, 3600, 3400, 3200, 3000, 2800,
                                                2600, 2400, 2200, 2000, 1900, 1800, 1700, 1600,
                                                1500, 1400, 1300, 1200, 1100, 1000};

  // The most balls a wave ever has.
  static constexpr int MOST_PER_WAVE = 5;

  WavePlanner(int mode, int hard);

  // Balls per wave; the classic mode adjusts it to the level before each wave.
  int howmany() const { return _howmany; }

  // The size of the next classic-mode wave, which for some levels alternates with the previous.
  static int howmanyFor(int hard, int level, int previous);
  // Milliseconds between two waves of the action mode at a level; the last entry holds for
  // every higher level.
  static int counterFor(int level);

  // Deals the next wave as small balls on free cells, each cell drawn before its colour; a
  // board with too few free cells gets a smaller wave. Returns the cells dealt, in order.
  std::vector<int> threeNew(BoardCells& cells, int level);

 private:
  int _mode;
  int _hard;
  int _howmany;
};

}  // namespace tavrin::game
