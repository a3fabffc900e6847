#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "menu/screens/ScreenToken.h"
#include "online/ServiceReply.h"

namespace tavrin::menu {

class Button;
class Menu;

// The leaderboard screens' side of the online leaderboard: asks for the rows of one time range
// and fills the menu's list with the reply, or says why there are none. Only the reply to the
// latest request, while its screen is still shown, reaches the screen.
class ScoreBoard {
 public:
  // What a reply answers: the request's number and the screen that sent it.
  struct Request {
    std::uint64_t serial;
    ScreenToken screen;
  };

  explicit ScoreBoard(Menu& menu) : menu_(menu) {}

  // Asks for the range named by the clicked range button's id, or for "today" without one; the
  // button becomes the selected one of its group. The list empties and "loading" shows until the
  // reply.
  Request loadScores(const Button* button);
  // A reply, or nothing when the request failed; dropped unless it answers the latest request
  // of a screen that is still shown.
  void onLoadedScores(const Request& request, const std::optional<online::ServiceReply>& reply);

 private:
  void showOnly(const char* id);
  void fill(const std::string& reply);

  Menu& menu_;
  std::uint64_t latest_ = 0;
};

}  // namespace tavrin::menu
