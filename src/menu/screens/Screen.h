#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "menu/screens/ScreenHook.h"
#include "menu/widgets/ItemDef.h"

namespace tavrin::menu {

// One screen of the menu: its items in build order (later ones drawn on top), the button whose
// action Escape takes, and its hook.
struct Screen {
  using Record = std::shared_ptr<const ItemDef>;

  std::vector<Record> items;
  // Escape does what this button does, so the key and the button cannot go different ways;
  // none: Escape only clicks.
  std::optional<std::string> escapeButton{};
  ScreenHook hook = ScreenHook::NONE;

  // The record with that id; null when the screen has none.
  const ItemDef* item(std::string_view id) const;
  // The action Escape takes here, none when it takes none.
  std::optional<std::string> escapeAction() const;
};

}  // namespace tavrin::menu
