#pragma once

#include <string_view>

namespace tavrin::online {

// The words a leaderboard name must not hold, anywhere and in any case.
class BadWords {
 public:
  BadWords() = delete;

  // True when the name, lower-cased in its ASCII letters, holds a forbidden word.
  static bool checkBadWords(std::string_view name);
};

}  // namespace tavrin::online
