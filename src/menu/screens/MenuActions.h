#pragma once

#include <string>

namespace fl {
class KeyboardEvent;
class MouseEvent;
}  // namespace fl

namespace tavrin::menu {

class Button;
class Menu;

// The menu's navigation: what a click on a button does, by the button's action, and what Escape
// does, by the screen last asked for (Enter submits). An action that is no fixed word names the
// next screen.
class MenuActions {
 public:
  explicit MenuActions(Menu& menu) : menu_(menu) {}

  // Clicks on anything but a button are ignored, silently.
  void onClick(const fl::MouseEvent& event);
  // Escape goes back; Enter does what the screen's submit button does while it can be clicked.
  void onKeyUp(const fl::KeyboardEvent& event);

 private:
  void submitByEnter();
  void act(Button& button, const fl::MouseEvent& event);
  // The actions that change a setting or the board, or open a page, and stay on the screen;
  // false for others.
  bool actInPlace(Button& button, const fl::MouseEvent& event);

  Menu& menu_;
};

}  // namespace tavrin::menu
