#pragma once

#include <array>
#include <string_view>

#include "game/rules/BoardCells.h"
#include "game/rules/CellGrid.h"

namespace tavrin::game {

// A board drawn as nine rows, top to bottom, each read left to right: '#' no cell, '.' an
// empty cell, '1' to '7' a board ball of that colour, 'a' to 'g' a small ball of colour 1 to 7.
using BoardRows = std::array<std::string_view, CellGrid::SIZE>;

inline BoardCells boardFrom(const BoardRows& rows) {
  CellSet mask;
  for (int row = 0; row < CellGrid::SIZE; ++row) {
    for (int column = 0; column < CellGrid::SIZE; ++column) {
      mask[CellGrid::index(column, row)] = rows[row][column] != '#';
    }
  }
  BoardCells cells(mask);
  for (int row = 0; row < CellGrid::SIZE; ++row) {
    for (int column = 0; column < CellGrid::SIZE; ++column) {
      const char c = rows[row][column];
      const int index = CellGrid::index(column, row);
      if (c >= '1' && c <= '7') cells.placeBall(index, c - '0');
      if (c >= 'a' && c <= 'g') cells.placeNew(index, c - 'a' + 1);
    }
  }
  return cells;
}

inline BoardCells emptyFullBoard() {
  CellSet mask;
  mask.set();
  return BoardCells(mask);
}

}  // namespace tavrin::game
