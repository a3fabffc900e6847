#pragma once

namespace tavrin::menu {

// Which widget the menu builds from an item's record.
enum class ItemKind {
  BUTTON,
  SWAP_BUTTON,   // two pictures, toggled
  GROUP_BUTTON,  // one selected per radio group
  PROMO_BUTTON,  // shows and opens a promoted page
  STATIC_TEXT,
  INPUT_TEXT,  // the one kind the player types into
  IMAGE,
  SWIPER,
  LEADERBOARD,
  HELP,  // the animated how-to hint
};

}  // namespace tavrin::menu
