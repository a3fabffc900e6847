#pragma once

#include <string>

namespace fl {
class KeyboardEvent;
class MouseEvent;
}  // namespace fl

namespace tavrin::menu {

class Button;
class Menu;

// Carries out what a click on a button asks, by the button's action, and what Escape asks, by
// the screen last asked for (Enter submits). The actions and the screens say what that is.
class MenuActions {
 public:
  explicit MenuActions(Menu& menu) : menu_(menu) {}

  // Clicks on anything but a button are ignored, silently.
  void onClick(const fl::MouseEvent& event);
  // Escape does what the screen's way back does; Enter does what the screen's submit button does
  // while it can be clicked.
  void onKeyUp(const fl::KeyboardEvent& event);

 private:
  void submitByEnter();
  // An action found in no row of the actions names the next screen.
  void act(const std::string& action, Button* button, const fl::MouseEvent* event);

  Menu& menu_;
};

}  // namespace tavrin::menu
