/*
 * Keeps one board's balls as two colour arrays by cell index, one for board balls and one for
 * small balls, plus the selected ball's walk. fly lifts the ball off its cell, each step moves
 * ballSel_ one cell along the path, and land puts the ball down, moving aside any small ball
 * beneath it. joinWave turns small balls into board balls.
 */
#include "game/rules/BoardCells.h"

#include <algorithm>

#include "core/Tools.h"
#include "game/rules/PathFinder.h"

namespace tavrin::game {

namespace {

bool isColor(int color) { return color >= 1 && color <= BoardCells::COLOR_COUNT; }

}  // namespace

BoardCells::BoardCells(const CellSet& mask) : mask_(mask) {}

bool BoardCells::hasCell(int index) const { return CellGrid::contains(index) && mask_[index]; }

bool BoardCells::isFree(int index) const { return hasCell(index) && ballsOn_[index] == 0; }

bool BoardCells::isBusy(int index) const { return hasCell(index) && ballsOn_[index] != 0; }

// Out-of-range indexes read as 0; cells outside the mask stay 0 because placement requires a free
// mask cell.
int BoardCells::ballOn(int index) const { return CellGrid::contains(index) ? ballsOn_[index] : 0; }

int BoardCells::ballNew(int index) const {
  return CellGrid::contains(index) ? ballsNew_[index] : 0;
}

bool BoardCells::hasBallsOn() const {
  return std::any_of(ballsOn_.begin(), ballsOn_.end(), [](int color) { return color != 0; });
}

CellSet BoardCells::cellsFree() const {
  CellSet free;
  for (int index = 0; index < CellGrid::CELL_COUNT; ++index) free[index] = isFree(index);
  return free;
}

std::vector<int> BoardCells::newCells() const {
  std::vector<int> cells;
  for (int index = 0; index < CellGrid::CELL_COUNT; ++index) {
    if (ballsNew_[index] != 0) cells.push_back(index);
  }
  return cells;
}

int BoardCells::numFree() const {
  const auto smallBalls =
      std::count_if(ballsNew_.begin(), ballsNew_.end(), [](int color) { return color != 0; });
  // Example: 60 free mask cells, 4 small balls and a walking ball leave 55.
  return static_cast<int>(cellsFree().count()) - static_cast<int>(smallBalls) -
         (isWalking() ? 1 : 0);
}

int BoardCells::pickFreeCell(double r) const {
  // Cells with small balls count while passing over, so the draw is not uniform; nothing
  // relies on its distribution, but seeded runs rely on this exact order.
  int passOver = core::Tools::floor(r * numFree());
  // With free cells 0, 1 and 2, a small ball on 1 and r = 0.6: numFree is 2, so passOver is 1.
  // Cell 0 uses it up, cell 1 is skipped and cell 2 is returned.
  for (int index = 0; index < CellGrid::CELL_COUNT; ++index) {
    if (!isFree(index)) continue;
    if (passOver > 0) {
      --passOver;
    } else if (ballsNew_[index] == 0) {
      return index;
    }
  }
  return NONE;
}

bool BoardCells::placeBall(int index, int color) {
  // A walking ball stands on ballSel_ while its cell still reads free, so that cell is refused.
  const bool walkerThere = isWalking() && index == ballSel_;
  if (!isColor(color) || !isFree(index) || ballsNew_[index] != 0 || walkerThere) return false;
  ballsOn_[index] = color;
  return true;
}

bool BoardCells::placeNew(int index, int color) {
  if (!isColor(color) || !isFree(index) || ballsNew_[index] != 0) return false;
  ballsNew_[index] = color;
  return true;
}

void BoardCells::removeBalls(const std::vector<int>& cells) {
  for (const int index : cells) {
    if (ballOn(index) == 0) continue;
    ballsOn_[index] = 0;
    if (index == ballSel_) ballSel_ = NONE;
  }
}

void BoardCells::clear() {
  ballsOn_.fill(0);
  ballsNew_.fill(0);
  ballSel_ = NONE;
  path_.clear();
  walkStart_ = NONE;
  walkColor_ = 0;
}

bool BoardCells::select(int index) {
  if (isWalking()) return false;
  ballSel_ = isBusy(index) ? index : NONE;
  return ballSel_ != NONE;
}

void BoardCells::unselect() {
  if (!isWalking()) ballSel_ = NONE;
}

std::vector<int> BoardCells::findPathTo(int target) const {
  if (isWalking() || ballSel_ == NONE) return {};
  return PathFinder::find(cellsFree(), ballSel_, target);
}

bool BoardCells::fly(const std::vector<int>& walk) {
  if (isWalking() || ballSel_ == NONE || walk.empty()) return false;
  int from = ballSel_;
  for (const int cell : walk) {
    // Each step must be a free cell next to the previous one, starting from the selected ball.
    if (!isFree(cell) || CellGrid::manhattan(from, cell) != 1) return false;
    from = cell;
  }
  // Start and colour are saved before the cell is cleared. The path is stored reversed, so back()
  // is the next step and front() the target.
  walkStart_ = ballSel_;
  walkColor_ = ballsOn_[ballSel_];
  ballsOn_[ballSel_] = 0;
  path_.assign(walk.rbegin(), walk.rend());
  return true;
}

BoardCells::Step BoardCells::step() {
  if (!isWalking()) return {};
  const int target = path_.front();
  const int next = path_.back();
  path_.pop_back();
  // A board ball now on the next cell, such as one from a joined wave, cuts the walk short. The
  // ball lands where it stands and stays selected, so resumeWalk can carry it on.
  if (isBusy(next)) {
    path_.clear();
    const int displacedTo = land(true);
    return {StepKind::BLOCKED, ballSel_, target, displacedTo};
  }
  ballSel_ = next;
  if (isWalking()) return {StepKind::MOVED, next};
  const int displacedTo = land(false);
  return {StepKind::LANDED, next, NONE, displacedTo};
}

bool BoardCells::resumeWalk(int target) {
  // The ball may have gone with a line its own landing completed.
  if (isWalking() || ballSel_ == NONE) return false;
  if (fly(findPathTo(target))) return true;
  ballSel_ = NONE;
  return false;
}

BoardCells::Join BoardCells::joinWave() {
  Join join;
  // The small ball under the walker moves first. Its cell still holds that small ball during the
  // draw, so the draw cannot pick it, and the loop below never turns the walker's cell into a
  // board ball.
  if (isWalking() && ballsNew_[ballSel_] != 0) {
    join.displacedFrom = ballSel_;
    join.displacedTo = displaceNew(ballSel_);
  }
  for (int index = 0; index < CellGrid::CELL_COUNT; ++index) {
    if (ballsNew_[index] == 0) continue;
    ballsOn_[index] = ballsNew_[index];
    ballsNew_[index] = 0;
    join.joined.push_back(index);
  }
  return join;
}

int BoardCells::land(bool keepSelection) {
  const int cell = ballSel_;
  // The cell turns busy before displaceNew draws, so the small ball cannot be drawn back onto it.
  ballsOn_[cell] = walkColor_;
  walkColor_ = 0;
  walkStart_ = NONE;
  if (!keepSelection) ballSel_ = NONE;
  return ballsNew_[cell] != 0 ? displaceNew(cell) : NONE;
}

int BoardCells::displaceNew(int from) {
  const int color = ballsNew_[from];
  const int to = pickFreeCell(core::Tools::rand01());
  ballsNew_[from] = 0;
  // The counts always leave a cell; were there none, the small ball would just go.
  if (to != NONE) ballsNew_[to] = color;
  return to;
}

}  // namespace tavrin::game
