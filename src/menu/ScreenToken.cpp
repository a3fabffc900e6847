#include "menu/ScreenToken.h"

#include "menu/Menu.h"

namespace tavrin::menu {

ScreenToken::ScreenToken(const Menu& menu, std::string itemId)
    : _screen(menu.currentScreen()), _itemId(std::move(itemId)), _item(menu.item(_itemId)) {}

bool ScreenToken::isCurrent(const Menu& menu) const {
  // While the menu hides a screen its items are still there, also when the same screen was
  // asked for again.
  const auto item = _item.lock();
  return item && menu.state() != Menu::STATE_HIDE && menu.currentScreen() == _screen &&
         menu.item(_itemId) == item;
}

}  // namespace tavrin::menu
