#pragma once

#include <cstdint>
#include <string>

namespace tavrin::online {

// How long ago a leaderboard row was made, as a short text in one of the menu's languages:
// whole days, else whole hours, else whole minutes from five on, else "just now".
class RelativeTime {
 public:
  RelativeTime() = delete;

  // t and now in seconds; a t later than now counts as just now (clocks differ). A language
  // without texts (and Spanish, on purpose) gives the empty text.
  static std::string getRelevantTime(std::int64_t t, std::int64_t now, const std::string& lang);
};

}  // namespace tavrin::online
