#pragma once

#include <cstdint>
#include <vector>

#include "platform/first/PictureBands.h"
#include "platform/first/StretchedBands.h"
#include "platform/pixels/PackedPixels.h"

namespace fl {

// Makes a picture's copy at another size a few rows at a time, packed as they come, so that a
// large copy can be spread over several frames and never needs the picture or itself whole in
// memory. Each direction is stretched on its own, smoothly or to the nearest pixel (see
// StretchedBands).
class PictureScaler : private PictureBands {
 public:
  // A copy of `source` at width x height; the source is not kept, only its size.
  PictureScaler(const PixelRows& source, int width, int height, bool smooth);
  PictureScaler(const PictureScaler&) = delete;
  PictureScaler& operator=(const PictureScaler&) = delete;

  // Makes at least `rows` more rows of the copy, or all that are left, from `source`: the same
  // picture every time, though it may now be kept another way.
  void make(const PixelRows& source, int rows);
  bool whole() const { return copy_.complete(); }
  // The copy once whole; the scaler is spent.
  PackedPixels take();

 private:
  void begin(int, int) override {}
  void band(int top, int rows, const std::uint32_t* pixels) override;

  PackedPixels copy_;
  StretchedBands stretcher_;
  std::vector<std::uint32_t> sourceRow_;
  int nextSourceRow_ = 0;
  int made_ = 0;
};

}  // namespace fl
