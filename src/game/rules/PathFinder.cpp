#include "game/rules/PathFinder.h"

#include <algorithm>

namespace tavrin::game {

namespace {

// The search fields of every cell: steps from the start, estimate to the target, their sum and
// the cell it was reached from.
struct SearchCells {
  std::array<int, CellGrid::CELL_COUNT> g{};
  std::array<int, CellGrid::CELL_COUNT> h{};
  std::array<int, CellGrid::CELL_COUNT> f{};
  std::array<int, CellGrid::CELL_COUNT> parent;

  SearchCells() { parent.fill(CellGrid::NONE); }

  // A step from cur to cell. True when cell is reached for the first time; a cell reached
  // before takes the shorter way if this is one.
  bool reach(int cell, int cur, int target) {
    if (parent[cell] == CellGrid::NONE) {
      parent[cell] = cur;
      g[cell] = g[cur] + 1;
      h[cell] = CellGrid::manhattan(cell, target);
      f[cell] = g[cell] + h[cell];
      return true;
    }
    if (g[cur] + 1 < g[cell]) {
      parent[cell] = cur;
      g[cell] = g[cur] + 1;
      f[cell] = h[cell] + g[cell];
    }
    return false;
  }

  std::vector<int> walkTo(int target, int start) const {
    std::vector<int> walk;
    for (int cell = target; cell != start; cell = parent[cell]) walk.push_back(cell);
    std::reverse(walk.begin(), walk.end());
    return walk;
  }
};

}  // namespace

std::vector<int> PathFinder::find(const CellSet& free, int start, int target) {
  if (!CellGrid::contains(start) || !CellGrid::contains(target) || !free[target] ||
      start == target) {
    return {};
  }
  SearchCells cells;
  std::vector<int> open{start};
  open.reserve(CellGrid::CELL_COUNT);
  while (!open.empty()) {
    const int cur = open.back();
    open.pop_back();
    for (const int step : CellGrid::PATH_STEPS) {
      const int next = CellGrid::neighbor(cur, step);
      if (next == CellGrid::NONE || !free[next] || next == start) continue;
      if (!cells.reach(next, cur, target)) continue;
      // The target counts as found when it is first reached, not when it would be expanded.
      if (next == target) return cells.walkTo(target, start);
      open.push_back(next);
    }
    // Lowest estimate last; among equals the one appended last is taken first.
    std::stable_sort(open.begin(), open.end(),
                     [&cells](int a, int b) { return cells.f[a] > cells.f[b]; });
  }
  return {};
}

}  // namespace tavrin::game
