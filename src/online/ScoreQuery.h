#pragma once

#include <string>

#include "online/UserDataFields.h"

namespace tavrin::online {

// A leaderboard request: which range, how many rows, in which order, and which board.
struct ScoreQuery {
  std::string range;  // "today", "last7days", "last30days" or "alltime"
  int limit = 50;
  int order = -1;
  std::string id;  // the leaderboard id, set by the controller

  UserDataFields fields() const {
    return {{"range", range},
            {"limit", std::to_string(limit)},
            {"order", std::to_string(order)},
            {"id", id}};
  }
};

}  // namespace tavrin::online
