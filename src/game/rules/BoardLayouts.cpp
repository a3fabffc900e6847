/*
 * Maps a theme id to a board shape: each layout is 81 characters read by cell index, with '1' for
 * a cell that exists. mask and cells fall back to the first layout for an unknown id, so hasLayout
 * is how a caller tells whether an id has its own layout.
 */
#include "game/rules/BoardLayouts.h"

namespace tavrin::game {

// Each mask is symmetric about the top-left to bottom-right diagonal, so its nine groups of nine
// also read as the rows of the board from the top.
constinit const std::array<std::pair<std::string_view, std::string_view>, 7> BoardLayouts::layouts_{
    {
        {"purple",
         "111111111111111111111111111111111111111111111111111111111111111111111111111111111"},
        {"blue",
         "001111100011111110111111111111111111111111111111111111111111111011111110001111100"},
        {"cyan",
         "111000111111111111111111111011111110011111110011111110111111111111111111111000111"},
        {"green",
         "010101010111111111011111110111111111011111110111111111011111110111111111010101010"},
        {"yellow",
         "111111111111111111111111111111101111111000111111101111111111111111111111111111111"},
        {"orange",
         "000111111001111111011111111111111111111111111111111111111111110111111100111111000"},
        {"red",
         "111111111110111011101111101111111111111111111111111111101111101110111011111111111"},
    }};

std::string_view BoardLayouts::mask(std::string_view themeId) {
  for (const auto& [id, mask] : layouts_) {
    if (id == themeId) return mask;
  }
  // An unknown id, the empty one included, gets the first layout, in which every cell is present.
  return layouts_.front().second;
}

CellSet BoardLayouts::cells(std::string_view themeId) {
  const std::string_view layout = mask(themeId);
  CellSet cells;
  // Any character other than '1' leaves that cell out of the board.
  for (int index = 0; index < CellGrid::CELL_COUNT; ++index) cells[index] = layout[index] == '1';
  return cells;
}

bool BoardLayouts::hasLayout(std::string_view themeId) {
  for (const auto& [id, mask] : layouts_) {
    if (id == themeId) return true;
  }
  return false;
}

}  // namespace tavrin::game
