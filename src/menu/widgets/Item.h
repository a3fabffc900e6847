#pragma once

#include <memory>
#include <string>

#include "core/Param.h"
#include "core/Some.h"
#include "core/TileMan.h"
#include "menu/widgets/ItemDef.h"

namespace tavrin::menu {

// An element of a menu screen, built from its definition: placed on the screen, it comes in and
// goes out with a short animation after its own delay. Subclasses animate in `update`, which
// reports whether the item is idle.
class Item : public core::Some {
 public:
  static constexpr int STATE_NONE = 0;   // hidden and idle, after a hide
  static constexpr int STATE_SHOW = 1;   // waiting for the delay, then animating in
  static constexpr int STATE_HIDE = -1;  // waiting for the delay, then animating out
  static constexpr int STATE_OK = 2;     // shown and idle

  // `tm` may be null: the item then shows no tile.
  Item(std::shared_ptr<core::TileMan> tm, const ItemDef& data);

  // Starts the way out; `update` runs it.
  virtual void hide();

  std::string id_;
  int state_ = STATE_SHOW;
  int delay_ = 0;  // milliseconds
  int time_ = 0;   // what is left of the current wait

 protected:
  // The fade of the passive items: after the delay, opacity rises (or falls) by 5 per second;
  // a hide ends with the item invisible. Returns 1 when idle, 0 while waiting or fading.
  int fade(const core::Param& p);
  // Whether the item is coming in or going out: an invisible item is idle in any state.
  bool animating() const { return visible() && (state_ == STATE_SHOW || state_ == STATE_HIDE); }
  // Counts the current wait down by the frame's step; true once it is over (that frame animates).
  bool waitOver(const core::Param& p) {
    time_ -= p.tick_;
    return time_ <= 0;
  }
};

}  // namespace tavrin::menu
