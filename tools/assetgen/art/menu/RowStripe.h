#pragma once

#include <cairo.h>

#include "art/TileMargin.h"

namespace assetgen::art {

// The band behind a leaderboard row. A row's tile is centred on its origin while its texts hang
// right and down from there (one line of 35 px in rows 42 px apart, across the list's 870 px),
// so the band fills only the lower right quarter of a tile twice its size.
struct RowStripe {
  static constexpr int kLeft = -8;    // the band's reach from the row's origin
  static constexpr int kRight = 900;  // past the list's right edge
  static constexpr int kTop = -3;
  static constexpr int kBottom = 39;  // rows are 42 px apart: the bands meet
  static constexpr int kWidth = 2 * (kRight + static_cast<int>(kTileMargin));
  static constexpr int kHeight = 2 * (kBottom + static_cast<int>(kTileMargin));
  static void paint(cairo_t* cr, bool even, int width, int height);
};

}  // namespace assetgen::art
