#pragma once

#include <cstdint>
#include <vector>

#include "platform/first/PictureBands.h"

namespace fl {

// Stretches a picture, band by band as a decoder gives it, to another size, each direction on its
// own (the loading screen's way of filling any screen), smoothly with linear filtering between
// pixel centres as SDL's linear stretch does, or else to the nearest pixel as its plain stretch
// does; hands the result on in bands. A picture already of that size goes through untouched. The
// four bytes of a pixel are weighed alike, as SDL weighs them: alpha is not premultiplied.
class StretchedBands : public PictureBands {
 public:
  StretchedBands(PictureBands& target, int width, int height, bool smooth = true);

  void begin(int width, int height) override;
  void band(int top, int rows, const std::uint32_t* pixels) override;

 private:
  // Where an output pixel falls between two source pixels, and the weight of the second, out of
  // 256 (the same pixel twice at the edges, and for the nearest pixel).
  struct Sample {
    int first;
    int second;
    std::uint16_t weight;
  };
  std::vector<Sample> samples(int from, int to) const;

  void takeRow(int row, const std::uint32_t* pixels);
  // Output rows whose source rows have all arrived, up to source row `row`.
  void emitRowsUpTo(int row);

  PictureBands& target_;
  int width_;
  int height_;
  bool smooth_;
  bool passThrough_ = false;
  int sourceWidth_ = 0;
  std::vector<Sample> columns_;
  // The weight of each byte of an output row, by its column.
  std::vector<std::uint16_t> columnWeights_;
  std::vector<Sample> rows_;
  // A source row's pixels, placed where they weigh on the output row.
  std::vector<std::uint32_t> left_;
  std::vector<std::uint32_t> right_;
  // The last two source rows, stretched across: `below_` holds the newest.
  std::vector<std::uint32_t> above_;
  std::vector<std::uint32_t> below_;
  int nextRow_ = 0;
  // Output rows gathered for the next band.
  std::vector<std::uint32_t> band_;
  int gathered_ = 0;
};

}  // namespace fl
