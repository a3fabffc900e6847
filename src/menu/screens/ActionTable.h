#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fl {
class MouseEvent;
}  // namespace fl

namespace tavrin::menu {

class Button;
class Menu;

// One action being carried out: by a click on `button`, or by Escape (no button, no event).
struct ActionCall {
  Menu& menu;
  Button* button;
  const fl::MouseEvent* event;
  const std::string& action;
};

// One row of the menu's actions: the words that name it, what it does, and the screen shown
// afterwards.
struct Action {
  std::vector<std::string_view> words;
  void (*effect)(const ActionCall&) = nullptr;  // null: nothing but the next screen
  std::optional<std::string_view> next{};       // none: the screen stays
};

// Every action a button can name other than a screen: an action found in no row names the next
// screen itself.
class ActionTable {
 public:
  // The row that holds `word`; null when no row does.
  static const Action* find(std::string_view word);
  static std::span<const Action> rows();
};

}  // namespace tavrin::menu
