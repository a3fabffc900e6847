#pragma once

#include <vector>

#include "menu/ScoreList.h"

namespace testing_support {

// A leaderboard list that only remembers: the rows added since the last clear, and whether it
// was told to show them.
class RecordingScoreList : public tavrin::menu::ScoreList {
 public:
  void clear() override {
    rows.clear();
    shown = false;
    ++clears;
  }
  void addItem(const tavrin::menu::ScoreRow& row) override { rows.push_back(row); }
  void show() override { shown = true; }

  std::vector<tavrin::menu::ScoreRow> rows;
  bool shown = false;
  int clears = 0;
};

}  // namespace testing_support
