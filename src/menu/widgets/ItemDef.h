#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "menu/widgets/ItemKind.h"

namespace tavrin::menu {

// The definition of one menu item, as the screen tables write it with designated initialisers:
// keys are listed in member order and any may be left out. A key a record does not give stays
// empty, or at the neutral value its absence stands for.
struct ItemDef {
  using Texts = std::map<std::string, std::string>;  // text by language code

  std::optional<ItemKind> type{};  // which widget; none: a record no screen builds
  std::string id{};                // the item's name in the menu, and its tile's; empty: none
  double x = 0;                    // origin as fractions of the screen's width and height
  double y = 0;
  int delay = 0;  // milliseconds before showing, and again before hiding
  std::optional<bool> visible{};
  std::optional<std::string> action{};  // what a click on the button asks of the menu
  std::shared_ptr<ItemDef> title{};     // the caption under a button
  std::optional<std::string> parent{};  // the swiper of the same screen that holds the item
  std::optional<std::string> group{};   // a group button's radio group
  bool select = false;                  // a group button starts selected (the key is present)

  // Texts.
  double width = 0;  // box (or swiper area) size as fractions of the screen
  std::optional<double> height{};
  std::optional<double> size{};  // design pixels, drawn at size times FSCALE
  std::uint32_t color = 0x000000;
  bool bold = false;
  std::optional<std::string> align{};         // "left", "center" or "right"
  std::optional<bool> multiline{};            // several lines, wrapped at the box's width
  std::optional<std::uint32_t> outline{};     // glow colour
  std::optional<std::uint32_t> border{};      // frame colour
  std::optional<std::uint32_t> background{};  // fill colour
  std::optional<int> length{};                // most characters the player may type
  Texts texts{};

  // Swipers.
  int dir = 0;    // 1 moves the content sideways, anything else up and down
  int swipe = 0;  // this swiper's bit in the stored setting that hides its hint
  std::optional<std::uint32_t> back{};  // colour of the area behind the content, at half opacity
  int mask = 0;                         // 1 clips the content to the area

  // What a click on the button built from this record asks: its action, else its id.
  std::string clickAction() const { return action.value_or(id); }
  // The text in `lang`; empty when the record has none.
  std::string textIn(std::string_view lang) const;
};

}  // namespace tavrin::menu
