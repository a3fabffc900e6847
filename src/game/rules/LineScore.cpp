/*
 * Scores a removal: for hard 5, level 2 and five balls, 30 * 2 * 1 * 5 = 300.
 */
#include "game/rules/LineScore.h"

namespace tavrin::game {

int LineScore::hardMult(int hard) { return hard == 5 ? 30 : 10; }

int LineScore::multiScore(int count, int hard) { return count - hard + 1; }

int LineScore::points(int hard, int level, int count) {
  return hardMult(hard) * level * multiScore(count, hard) * count;
}

}  // namespace tavrin::game
