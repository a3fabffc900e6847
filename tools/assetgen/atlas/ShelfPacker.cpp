/*
 * Sorts rectangles tallest first and fills rows left to right, opening a new shelf when the next
 * one would pass the width. `pack` tries each power-of-two width from 256 to 4096 that fits the
 * widest padded rectangle.
 */
#include "atlas/ShelfPacker.h"

#include <algorithm>
#include <numeric>

namespace assetgen {

namespace {

// Many graphics drivers take no texture longer than this on a side.
constexpr int kMaxTextureSide = 4096;

}  // namespace

Packing ShelfPacker::pack(const std::vector<Size>& sizes) const {
  int widest = 0;
  for (const auto& s : sizes) widest = std::max(widest, s.width + 2 * gutter_);
  Packing best;
  long bestArea = -1;
  bool bestFits = false;
  for (int width = 256; width <= kMaxTextureSide; width *= 2) {
    if (width < widest) continue;
    Packing candidate = packAtWidth(sizes, width);
    const long area = static_cast<long>(candidate.width) * candidate.height;
    const bool fits = candidate.height <= kMaxTextureSide;
    // Prefer a picture every driver can take, then the smaller one, then the squarer one.
    const bool better =
        bestArea < 0 || (fits && !bestFits) ||
        (fits == bestFits &&
         (area < bestArea || (area == bestArea && std::abs(candidate.width - candidate.height) <
                                                      std::abs(best.width - best.height))));
    if (better) {
      best = std::move(candidate);
      bestArea = area;
      bestFits = fits;
    }
  }
  // Reached only when even 4096 is narrower than the widest rectangle.
  if (bestArea < 0) best = packAtWidth(sizes, widest);
  return best;
}

Packing ShelfPacker::packAtWidth(const std::vector<Size>& sizes, int width) const {
  std::vector<std::size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  // The stable sort keeps equal heights in input order, so the layout repeats from run to run.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return sizes[a].height > sizes[b].height; });

  Packing packing;
  packing.places.resize(sizes.size());
  int shelfY = 0;
  int shelfHeight = 0;
  int cursorX = 0;
  int usedWidth = 0;
  for (std::size_t index : order) {
    const int w = sizes[index].width + 2 * gutter_;
    const int h = sizes[index].height + 2 * gutter_;
    // The cursorX > 0 test leaves an over-wide rectangle alone on its shelf instead of opening
    // another.
    if (cursorX + w > width && cursorX > 0) {
      shelfY += shelfHeight;
      shelfHeight = 0;
      cursorX = 0;
    }
    // With gutter 1, the first tile sits at (1, 1), and the next starts two units past its right
    // edge.
    packing.places[index] = {cursorX + gutter_, shelfY + gutter_};
    cursorX += w;
    usedWidth = std::max(usedWidth, cursorX);
    shelfHeight = std::max(shelfHeight, h);
  }
  packing.width = usedWidth;
  packing.height = shelfY + shelfHeight;
  return packing;
}

}  // namespace assetgen
