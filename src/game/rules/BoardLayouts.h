#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "game/rules/CellGrid.h"

namespace tavrin::game {

// The board shape of each colour theme: an 81-character mask by cell index, "1" where the board
// has a cell.
class BoardLayouts {
 public:
  BoardLayouts() = delete;

  // The mask of a theme; a theme without a shape of its own plays on the full square.
  static std::string_view mask(std::string_view themeId);
  static CellSet cells(std::string_view themeId);
  // Whether the id names a colour theme with a board of its own.
  static bool hasLayout(std::string_view themeId);

 private:
  static const std::array<std::pair<std::string_view, std::string_view>, 7> layouts_;
};

}  // namespace tavrin::game
