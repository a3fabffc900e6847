#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace tavrin::game {

// Tells the player, once a run, in a box over the game, that the game cannot be saved and why.
// Later failures go to stderr alone: the saves go on trying, and the first that succeeds writes
// everything.
class SaveFailureNotice {
 public:
  // True when the box was shown, which only the run's first failure does.
  bool tell(std::string_view lang, const std::string& file, std::error_code why);

 private:
  bool told_ = false;
};

}  // namespace tavrin::game
