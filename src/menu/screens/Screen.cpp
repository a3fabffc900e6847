/*
 * Finds a screen's record by id, taking the first match in build order, and takes Escape's action
 * from the click action of the named button's record.
 */
#include "menu/screens/Screen.h"

#include <algorithm>

namespace tavrin::menu {

const ItemDef* Screen::item(std::string_view id) const {
  const auto found =
      std::ranges::find_if(items, [id](const Record& record) { return record->id == id; });
  return found == items.end() ? nullptr : found->get();
}

std::optional<std::string> Screen::escapeAction() const {
  const ItemDef* button = escapeButton ? item(*escapeButton) : nullptr;
  if (!button) return std::nullopt;
  return button->clickAction();
}

}  // namespace tavrin::menu
