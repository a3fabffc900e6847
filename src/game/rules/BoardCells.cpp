#include "game/rules/BoardCells.h"

#include <algorithm>

#include "core/Tools.h"
#include "game/rules/PathFinder.h"

namespace tavrin::game {

namespace {

bool isColor(int color) { return color >= 1 && color <= BoardCells::COLOR_COUNT; }

}  // namespace

BoardCells::BoardCells(const CellSet& mask) : _mask(mask) {}

bool BoardCells::hasCell(int index) const { return CellGrid::contains(index) && _mask[index]; }

bool BoardCells::isFree(int index) const { return hasCell(index) && _ballsOn[index] == 0; }

bool BoardCells::isBusy(int index) const { return hasCell(index) && _ballsOn[index] != 0; }

int BoardCells::ballOn(int index) const { return CellGrid::contains(index) ? _ballsOn[index] : 0; }

int BoardCells::ballNew(int index) const {
  return CellGrid::contains(index) ? _ballsNew[index] : 0;
}

bool BoardCells::hasBallsOn() const {
  return std::any_of(_ballsOn.begin(), _ballsOn.end(), [](int color) { return color != 0; });
}

CellSet BoardCells::cellsFree() const {
  CellSet free;
  for (int index = 0; index < CellGrid::CELL_COUNT; ++index) free[index] = isFree(index);
  return free;
}

std::vector<int> BoardCells::newCells() const {
  std::vector<int> cells;
  for (int index = 0; index < CellGrid::CELL_COUNT; ++index) {
    if (_ballsNew[index] != 0) cells.push_back(index);
  }
  return cells;
}

int BoardCells::numFree() const {
  const auto smallBalls =
      std::count_if(_ballsNew.begin(), _ballsNew.end(), [](int color) { return color != 0; });
  return static_cast<int>(cellsFree().count()) - static_cast<int>(smallBalls) -
         (isWalking() ? 1 : 0);
}

int BoardCells::pickFreeCell(double r) const {
  // Cells with small balls count while passing over, so the draw is not uniform; nothing
  // relies on its distribution, but seeded runs rely on this exact order.
  int passOver = core::Tools::floor(r * numFree());
  for (int index = 0; index < CellGrid::CELL_COUNT; ++index) {
    if (!isFree(index)) continue;
    if (passOver > 0) {
      --passOver;
    } else if (_ballsNew[index] == 0) {
      return index;
    }
  }
  return NONE;
}

bool BoardCells::placeBall(int index, int color) {
  const bool walkerThere = isWalking() && index == _ballSel;
  if (!isColor(color) || !isFree(index) || _ballsNew[index] != 0 || walkerThere) return false;
  _ballsOn[index] = color;
  return true;
}

bool BoardCells::placeNew(int index, int color) {
  if (!isColor(color) || !isFree(index) || _ballsNew[index] != 0) return false;
  _ballsNew[index] = color;
  return true;
}

void BoardCells::removeBalls(const std::vector<int>& cells) {
  for (const int index : cells) {
    if (ballOn(index) == 0) continue;
    _ballsOn[index] = 0;
    if (index == _ballSel) _ballSel = NONE;
  }
}

void BoardCells::clear() {
  _ballsOn.fill(0);
  _ballsNew.fill(0);
  _ballSel = NONE;
  _path.clear();
  _walkStart = NONE;
  _walkColor = 0;
}

bool BoardCells::select(int index) {
  if (isWalking()) return false;
  _ballSel = isBusy(index) ? index : NONE;
  return _ballSel != NONE;
}

void BoardCells::unselect() {
  if (!isWalking()) _ballSel = NONE;
}

std::vector<int> BoardCells::findPathTo(int target) const {
  if (isWalking() || _ballSel == NONE) return {};
  return PathFinder::find(cellsFree(), _ballSel, target);
}

bool BoardCells::fly(const std::vector<int>& walk) {
  if (isWalking() || _ballSel == NONE || walk.empty()) return false;
  int from = _ballSel;
  for (const int cell : walk) {
    if (!isFree(cell) || CellGrid::manhattan(from, cell) != 1) return false;
    from = cell;
  }
  _walkStart = _ballSel;
  _walkColor = _ballsOn[_ballSel];
  _ballsOn[_ballSel] = 0;
  _path.assign(walk.rbegin(), walk.rend());
  return true;
}

BoardCells::Step BoardCells::step() {
  if (!isWalking()) return {};
  const int target = _path.front();
  const int next = _path.back();
  _path.pop_back();
  if (isBusy(next)) {
    _path.clear();
    const int displacedTo = land(true);
    return {StepKind::kBlocked, _ballSel, target, displacedTo};
  }
  _ballSel = next;
  if (isWalking()) return {StepKind::kMoved, next};
  const int displacedTo = land(false);
  return {StepKind::kLanded, next, NONE, displacedTo};
}

bool BoardCells::resumeWalk(int target) {
  // The ball may have gone with a line its own landing completed.
  if (isWalking() || _ballSel == NONE) return false;
  if (fly(findPathTo(target))) return true;
  _ballSel = NONE;
  return false;
}

BoardCells::Join BoardCells::joinWave() {
  Join join;
  if (isWalking() && _ballsNew[_ballSel] != 0) {
    join.displacedFrom = _ballSel;
    join.displacedTo = displaceNew(_ballSel);
  }
  for (int index = 0; index < CellGrid::CELL_COUNT; ++index) {
    if (_ballsNew[index] == 0) continue;
    _ballsOn[index] = _ballsNew[index];
    _ballsNew[index] = 0;
    join.joined.push_back(index);
  }
  return join;
}

int BoardCells::land(bool keepSelection) {
  const int cell = _ballSel;
  _ballsOn[cell] = _walkColor;
  _walkColor = 0;
  _walkStart = NONE;
  if (!keepSelection) _ballSel = NONE;
  return _ballsNew[cell] != 0 ? displaceNew(cell) : NONE;
}

int BoardCells::displaceNew(int from) {
  const int color = _ballsNew[from];
  const int to = pickFreeCell(core::Tools::rand01());
  _ballsNew[from] = 0;
  // The counts always leave a cell; were there none, the small ball would just go.
  if (to != NONE) _ballsNew[to] = color;
  return to;
}

}  // namespace tavrin::game
