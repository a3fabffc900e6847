#pragma once

#include <optional>
#include <string>

namespace tavrin::online {

// One row of a leaderboard reply, as the list shows it. Fields the reply lacks stay empty.
struct ScoreRow {
  int no = 0;                         // position in the list, from 0
  std::optional<std::string> flag{};  // the player's country code
  std::optional<int> device{};        // not shown
  std::optional<std::string> name{};  // the player's name
  std::optional<int> score{};
  std::string time{};  // how long ago, in the current language
};

}  // namespace tavrin::online
