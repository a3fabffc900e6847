#pragma once

#include <optional>
#include <string>

#include "menu/screens/ScreenToken.h"
#include "online/ServiceReply.h"

namespace tavrin::menu {

class Menu;

// The end screen's side of the online leaderboard: sends the final score under the typed name
// and, when the service took it, shows the leaderboard; otherwise says why not. The same score
// cannot be sent twice from one end screen.
class ScoreSubmission {
 public:
  explicit ScoreSubmission(Menu& menu) : menu_(menu) {}

  // Sends the score under the name in the field; an empty field does nothing. A name that holds
  // a forbidden word is sent as "super game" and not stored.
  void submitScore();
  // The service's reply, or nothing when the request failed; acts only while the end screen that
  // sent the score is still shown.
  void onSubmitScore(const ScreenToken& screen, const std::optional<online::ServiceReply>& reply);

  // The name sent in place of one that holds a forbidden word.
  static constexpr const char* SUPER_GAME = "super game";

 private:
  Menu& menu_;
};

}  // namespace tavrin::menu
