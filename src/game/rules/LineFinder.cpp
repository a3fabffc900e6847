#include "game/rules/LineFinder.h"

namespace tavrin::game {

std::vector<int> LineFinder::find(const CellColors& ballsOn, int minLength) {
  CellSet removal;
  std::array<int, CellGrid::SIZE> run{};
  for (int start = 0; start < CellGrid::CELL_COUNT; ++start) {
    const int color = ballsOn[start];
    if (color == 0) continue;
    // Each run is counted from its start; the cells behind it are found from the other end.
    for (const int step : CellGrid::LINE_STEPS) {
      int length = 0;
      for (int cell = start; cell != CellGrid::NONE && ballsOn[cell] == color;
           cell = CellGrid::neighbor(cell, step)) {
        run[length++] = cell;
      }
      if (length < minLength) continue;
      for (int i = 0; i < length; ++i) removal.set(run[i]);
    }
  }
  std::vector<int> cells;
  for (int cell = 0; cell < CellGrid::CELL_COUNT; ++cell) {
    if (removal[cell]) cells.push_back(cell);
  }
  return cells;
}

}  // namespace tavrin::game
