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
  enum class State {
    STATE_NONE,  // hidden and idle, after a hide
    STATE_SHOW,  // waiting for the delay, then animating in
    STATE_HIDE,  // waiting for the delay, then animating out
    STATE_OK,    // shown and idle
  };

  // `tm` may be null: the item then shows no tile.
  Item(std::shared_ptr<core::TileMan> tm, const ItemDef& data);

  // Starts the way out; `update` runs it.
  virtual void hide();
  // Shown and idle at once, at full opacity: an item built into one already shown.
  void standShown();

  const std::string& id() const { return id_; }
  State state() const { return state_; }
  // Milliseconds before the item comes in, and again before it goes out.
  int delay() const { return delay_; }

 protected:
  void setState(State state) { state_ = state; }
  // The fade of the passive items: after the delay, opacity rises (or falls) by 5 per second;
  // a hide ends with the item invisible. Returns 1 when idle, 0 while waiting or fading.
  int fade(const core::Param& p);
  // Whether the item is coming in or going out: an invisible item is idle in any state.
  bool animating() const {
    return visible() && (state_ == State::STATE_SHOW || state_ == State::STATE_HIDE);
  }
  // Counts the current wait down by the frame's step; true once it is over (that frame animates).
  bool waitOver(const core::Param& p) {
    time_ -= p.tick();
    return time_ <= 0;
  }

 private:
  std::string id_;
  State state_ = State::STATE_SHOW;
  int delay_ = 0;
  int time_ = 0;  // what is left of the current wait
};

}  // namespace tavrin::menu
