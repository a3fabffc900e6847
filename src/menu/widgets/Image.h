#pragma once

#include "menu/widgets/Item.h"

namespace tavrin::menu {

// A picture on a menu screen, the tile named by its id; it takes no clicks and fades in and out.
class Image : public Item {
 public:
  Image(std::shared_ptr<core::TileMan> tm, const ItemDef& data);

  int update(const core::Param& p) override { return fade(p); }
};

}  // namespace tavrin::menu
