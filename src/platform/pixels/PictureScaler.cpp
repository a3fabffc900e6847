/*
 * Feeds the source's rows one at a time to StretchedBands, which calls band with finished rows of
 * the copy. band packs those rows into copy_ and counts them in made_, and make uses that count to
 * stop.
 */
#include "platform/pixels/PictureScaler.h"

#include <utility>

namespace fl {

PictureScaler::PictureScaler(const PixelRows& source, int width, int height, bool smooth)
    : copy_(width, height),
      stretcher_(*this, width, height, smooth),
      sourceRow_(std::size_t(source.width())) {
  stretcher_.begin(source.width(), source.height());
}

void PictureScaler::make(const PixelRows& source, int rows) {
  const int wanted = made_ + rows;
  // One source row may yield no copy rows or several, so made_ can pass wanted.
  while (made_ < wanted && nextSourceRow_ < source.height()) {
    source.unpackRow(nextSourceRow_, sourceRow_.data());
    stretcher_.band(nextSourceRow_++, 1, sourceRow_.data());
  }
}

void PictureScaler::band(int, int rows, const std::uint32_t* pixels) {
  for (int row = 0; row < rows; ++row, ++made_) {
    copy_.addRow(pixels + std::size_t(row) * std::size_t(copy_.width()));
  }
}

PackedPixels PictureScaler::take() {
  copy_.finish();
  return std::move(copy_);
}

}  // namespace fl
