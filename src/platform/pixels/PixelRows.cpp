/*
 * Expands a Row's stretches into a full row of plain ARGB pixels.
 */
#include "platform/pixels/PixelRows.h"

#include <algorithm>
#include <cstring>

namespace fl {

void PixelRows::unpackRow(int y, std::uint32_t* argb) const {
  // Cleared first, because the stretches leave the gaps between them unwritten.
  std::fill_n(argb, width(), 0u);
  Row stored = row(y);
  for (Stretch stretch; stored.next(stretch);) {
    if (stretch.repeated) {
      std::fill_n(argb + stretch.start, stretch.count, *stretch.argb);
    } else {
      std::memcpy(argb + stretch.start, stretch.argb, std::size_t(stretch.count) * 4);
    }
  }
}

}  // namespace fl
