/*
 * Sizes each wave by mode, difficulty and level, then deals it: a free cell and a colour for each
 * ball, both drawn with core::Tools::rand01.
 */
#include "game/rules/WavePlanner.h"

#include "core/Tools.h"
#include "game/rules/BoardCells.h"

namespace tavrin::game {

WavePlanner::WavePlanner(GameMode mode, int hard)
    : mode_(mode), hard_(hard), howmany_(mode == GameMode::MODE_CLASSIC && hard == 4 ? 4 : 3) {}

int WavePlanner::howmanyFor(int hard, int level, int previous) {
  switch (hard) {
    case 4:
      if (level <= 4) return 3;
      // Levels 5 to 7 alternate: after a wave of 4 comes one of 3, and after any other size comes
      // one of 4.
      if (level <= 7) return previous == 4 ? 3 : 4;
      return level <= 10 ? 4 : 5;
    case 5:
      return level <= 10 ? 3 : 4;
    case 6:
      if (level <= 5) return previous == 3 ? 2 : 3;
      return level <= 13 ? 3 : 4;
    default:
      return previous;
  }
}

std::vector<int> WavePlanner::threeNew(BoardCells& cells, int level) {
  // Only the classic mode resizes its waves; the other modes keep the size set at construction.
  if (mode_ == GameMode::MODE_CLASSIC) howmany_ = howmanyFor(hard_, level, howmany_);
  std::vector<int> dealt;
  for (int i = 0; i < howmany_ && cells.numFree() > 0; ++i) {
    const int cell = cells.pickFreeCell(core::Tools::rand01());
    const int color = core::Tools::floor(core::Tools::rand01() * BoardCells::COLOR_COUNT) + 1;
    if (!cells.placeNew(cell, color)) break;
    dealt.push_back(cell);
  }
  return dealt;
}

}  // namespace tavrin::game
