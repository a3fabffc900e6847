#include "menu/widgets/Image.h"

#include "core/Config.h"

namespace tavrin::menu {

Image::Image(std::shared_ptr<core::TileMan> tm, const ItemDef& data) : Item(std::move(tm), data) {
  setMouseEnabled(false);
  setMouseChildren(false);
  setScale(core::Config::SCALE);
  // An image made invisible shows at once, at full opacity, when the menu reveals it.
  if (visible()) setAlpha(0);
}

}  // namespace tavrin::menu
