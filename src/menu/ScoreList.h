#pragma once

#include "menu/ScoreRow.h"

namespace tavrin::menu {

// What the leaderboard flow needs of a list of score rows.
class ScoreList {
 public:
  virtual ~ScoreList() = default;

  // Removes every row; the list stays hidden until show, while a reply is awaited.
  virtual void clear() = 0;
  virtual void addItem(const ScoreRow& row) = 0;
  // Lets the rows added since clear come in.
  virtual void show() = 0;
};

}  // namespace tavrin::menu
