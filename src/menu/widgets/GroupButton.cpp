/*
 * Builds a radio-group button, keeping its group name and starting it selected when its record
 * sets select.
 */
#include "menu/widgets/GroupButton.h"

namespace tavrin::menu {

GroupButton::GroupButton(std::shared_ptr<core::TileMan> tm, const ItemDef& data,
                         std::string_view lang)
    : SwapButton(std::move(tm), data, lang), group_(data.group) {
  if (data.select) swap(1);
}

}  // namespace tavrin::menu
