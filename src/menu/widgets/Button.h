#pragma once

#include <memory>
#include <string>

#include "menu/widgets/Item.h"
#include "menu/widgets/Text.h"
#include "platform/input/MouseEvent.h"

namespace tavrin::menu {

// A push button: the tile named by its id, with an optional caption beneath. It pops in by
// growing past its size and snapping back, and shrinks away when hidden. The menu acts on clicks
// whose target is a button, by its action.
class Button : public Item {
 public:
  // A caption shows its text in lang.
  Button(std::shared_ptr<core::TileMan> tm, const ItemDef& data, std::string_view lang);

  int update(const core::Param& p) override;
  // A click the menu has accepted; plain buttons leave the work to the menu.
  virtual void onClick(const fl::MouseEvent&) {}

  // What a click asks of the menu.
  const std::string& action() const { return action_; }
  // The caption, shown once the button stands; null without one.
  const std::shared_ptr<Text>& title() const { return title_; }

 private:
  std::string action_;
  std::shared_ptr<Text> title_;
  double mult_ = 0;  // the animation's scale, as a factor of SCALE

  void popIn(const core::Param& p);
  void shrinkOut(const core::Param& p);
};

}  // namespace tavrin::menu
