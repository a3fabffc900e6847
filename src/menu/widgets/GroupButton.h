#pragma once

#include <optional>
#include <string>

#include "menu/widgets/SwapButton.h"

namespace tavrin::menu {

// One button of a radio group; the menu keeps exactly one of a group selected.
class GroupButton : public SwapButton {
 public:
  GroupButton(std::shared_ptr<core::TileMan> tm, const ItemDef& data, std::string_view lang);

  std::optional<std::string> group_;
};

}  // namespace tavrin::menu
