#pragma once

#include <vector>

#include "game/rules/CellGrid.h"

namespace tavrin::game {

// Which cells of a board hold which balls: the board balls, the small balls of the next wave,
// the selected ball and the ball on its walk. A cell of the mask is free exactly when it holds
// no board ball; a small ball always lies on a free cell, and so does a walking ball, which
// belongs to no cell until it lands. No operation can put two balls on one cell.
class BoardCells {
 public:
  static constexpr int NONE = CellGrid::NONE;
  static constexpr int COLOR_COUNT = 7;

  enum class StepKind {
    IDLE,     // no ball walks
    MOVED,    // the ball went one cell further
    LANDED,   // the ball reached its target and came down there, unselected
    BLOCKED,  // the next cell was taken: the ball came down where it stood and stays selected
  };
  struct Step {
    StepKind kind = StepKind::IDLE;
    int cell = NONE;         // where the ball stands now
    int target = NONE;       // BLOCKED: the target of the walk that was cut short
    int displacedTo = NONE;  // a small ball under the landing ball was moved here
  };
  struct Join {
    std::vector<int> joined;   // the cells of the wave, now board balls
    int displacedFrom = NONE;  // the small ball under the walking ball was moved from here
    int displacedTo = NONE;    // to here before its wave joined
  };

  explicit BoardCells(const CellSet& mask);

  bool hasCell(int index) const;
  // A cell of the mask without a board ball; a small ball or the walking ball may lie on it.
  bool isFree(int index) const;
  // A cell under a board ball.
  bool isBusy(int index) const;
  // The colour of the board ball on a cell, 0 when there is none.
  int ballOn(int index) const;
  // The colour of the small ball on a cell, 0 when there is none.
  int ballNew(int index) const;
  const CellColors& ballsOn() const { return ballsOn_; }
  bool hasBallsOn() const;
  CellSet cellsFree() const;
  std::vector<int> newCells() const;
  // The free cells that no small ball and no walking ball will take: room for new balls.
  int numFree() const;
  // A free cell without a small ball, drawn with r in [0, 1): the scan of the free cells in
  // ascending index passes over floor(r * numFree()) cells, then takes the first one without a
  // small ball. NONE when there is none.
  int pickFreeCell(double r) const;

  // A board ball or a small ball on a free cell without a small ball; false, and nothing
  // changes, for any other cell or a colour outside 1 to 7.
  bool placeBall(int index, int color);
  bool placeNew(int index, int color);
  // Takes the board balls off these cells; a selected ball among them is no longer selected.
  void removeBalls(const std::vector<int>& cells);
  // Takes every ball off, the walking one too.
  void clear();

  // The cell of the selected ball, and while a ball walks, the cell the walking ball is on.
  int selected() const { return ballSel_; }
  // Selects the board ball on a cell; any other cell leaves no ball selected. Refused while a
  // ball walks.
  bool select(int index);
  void unselect();
  // The shortest walk of the selected ball to a free cell, first step first; empty without one.
  std::vector<int> findPathTo(int target) const;
  // Takes the selected ball off its cell to walk it along a walk of findPathTo.
  bool fly(const std::vector<int>& walk);
  bool isWalking() const { return !path_.empty(); }
  int walkStart() const { return walkStart_; }
  int walkColor() const { return walkColor_; }
  // One cell of the walk; at its end, or when a board ball now stands on the next cell, the
  // ball lands on the cell it is on.
  Step step();
  // After a walk was blocked, and once the lines of that landing are gone: walks the selected
  // ball on to target. Without a way, or when the ball went with a line, it ends unselected.
  bool resumeWalk(int target);

  // The small balls become board balls. The walking ball keeps the cell it is on: a small ball
  // there is first moved to another free cell, as when a ball comes down on it.
  Join joinWave();

 private:
  // The walking ball comes down on its cell; returns where a small ball under it went.
  int land(bool keepSelection);
  int displaceNew(int from);

  CellSet mask_;
  CellColors ballsOn_{};
  CellColors ballsNew_{};
  int ballSel_ = NONE;
  // The rest of the walk: the target first, the next step last.
  std::vector<int> path_;
  int walkStart_ = NONE;
  int walkColor_ = 0;
};

}  // namespace tavrin::game
