#pragma once

namespace tavrin::game {

// The score of one removal of lines: hardMult * level * multiScore * count, where the line factor
// multiScore = count - hard + 1 rewards longer and crossing lines.
class LineScore {
 public:
  LineScore() = delete;

  // The score factor of a difficulty: the five-ball game pays three times as much.
  static int hardMult(int hard);
  // The line factor of a removal of count balls at difficulty hard.
  static int multiScore(int count, int hard);
  // The score of removing count balls together, at the level from before the removal.
  static int points(int hard, int level, int count);
};

}  // namespace tavrin::game
