#pragma once

#include <optional>
#include <string>

#include "menu/widgets/SwapButton.h"

namespace tavrin::menu {

// One button of a radio group; the menu keeps exactly one of a group selected.
class GroupButton : public SwapButton {
 public:
  GroupButton(std::shared_ptr<core::TileMan> tm, const ItemDef& data, std::string_view lang);

  // The group's name; a button without one is a group of its own.
  const std::optional<std::string>& group() const { return group_; }

 private:
  std::optional<std::string> group_;
};

}  // namespace tavrin::menu
