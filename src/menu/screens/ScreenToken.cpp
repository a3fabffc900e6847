#include "menu/screens/ScreenToken.h"

#include "menu/screens/Menu.h"

namespace tavrin::menu {

ScreenToken::ScreenToken(const Menu& menu, std::string itemId)
    : screen_(menu.currentScreen()), itemId_(std::move(itemId)), item_(menu.item(itemId_)) {}

bool ScreenToken::isCurrent(const Menu& menu) const {
  // While the menu hides a screen its items are still there, also when the same screen was
  // asked for again.
  const auto item = item_.lock();
  return item && menu.state() != Menu::STATE_HIDE && menu.currentScreen() == screen_ &&
         menu.item(itemId_) == item;
}

}  // namespace tavrin::menu
