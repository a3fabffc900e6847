#pragma once

#include <memory>
#include <string>

namespace tavrin::menu {

class Item;
class Menu;

// Which built screen sent a request, known by the screen's name and one of its items: a reply
// is for that very screen only while the menu still shows it. A screen built again has new items,
// so a reply to its earlier build finds a different screen.
class ScreenToken {
 public:
  ScreenToken(const Menu& menu, std::string itemId);

  // The screen is still the one asked for last, and is neither going nor built again.
  bool isCurrent(const Menu& menu) const;

 private:
  std::string screen_;
  std::string itemId_;
  std::weak_ptr<Item> item_;
};

}  // namespace tavrin::menu
