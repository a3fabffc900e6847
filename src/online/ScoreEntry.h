#pragma once

#include <optional>
#include <string>

#include "online/UserDataFields.h"

namespace tavrin::online {

// A score submitted to a leaderboard.
struct ScoreEntry {
  std::string id;  // the leaderboard id
  std::string name;
  int score = 0;
  std::optional<std::string> country;  // as stored: a two-letter code, "xx", or none
  int device = 0;

  UserDataFields fields() const {
    return {{"id", id},
            {"name", name},
            {"score", std::to_string(score)},
            {"country", country.value_or("null")},
            {"device", std::to_string(device)}};
  }
};

}  // namespace tavrin::online
