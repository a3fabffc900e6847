#pragma once

#include "menu/widgets/Button.h"

namespace tavrin::menu {

// A button with two pictures, its id's tile and the selected one (id + "_sel"): a switch.
class SwapButton : public Button {
 public:
  static constexpr int TOGGLE = -1;

  SwapButton(std::shared_ptr<core::TileMan> tm, const ItemDef& data, std::string_view lang)
      : Button(std::move(tm), data, lang) {}

  // 1 shows the selected picture, any other value the plain one; TOGGLE flips between 0 and 1.
  virtual void swap(int on = TOGGLE);

  // 1 while the selected picture shows, else the value last given.
  int onoff() const { return onoff_; }

 private:
  int onoff_ = 0;
};

}  // namespace tavrin::menu
