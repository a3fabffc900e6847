#include "menu/widgets/GroupButton.h"

namespace tavrin::menu {

GroupButton::GroupButton(std::shared_ptr<core::TileMan> tm, const ItemDef& data)
    : SwapButton(std::move(tm), data), group_(data.group) {
  if (data.select) swap(1);
}

}  // namespace tavrin::menu
