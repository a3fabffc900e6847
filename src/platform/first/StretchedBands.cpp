#include "platform/first/StretchedBands.h"

#include <algorithm>

namespace fl {
namespace {

// Byte by byte, sixteen at a time, so that the compiler weighs them at once: `out` is `first`
// and `second` weighed by `weight(i)`, out of 256, the weight of `second`.
template <class Weight>
void mix(const std::uint8_t* __restrict first, const std::uint8_t* __restrict second,
         std::uint8_t* __restrict out, std::size_t bytes, Weight weight) {
  const auto one = [=](std::size_t i, std::uint16_t w) {
    return std::uint8_t(std::uint16_t(first[i] * (256 - w) + second[i] * w) >> 8);
  };
  std::size_t i = 0;
  for (; i + 16 <= bytes; i += 16) {
    for (std::size_t j = i; j < i + 16; ++j) out[j] = one(j, weight(j));
  }
  for (; i < bytes; ++i) out[i] = one(i, weight(i));
}

const std::uint8_t* bytes(const std::vector<std::uint32_t>& pixels) {
  return reinterpret_cast<const std::uint8_t*>(pixels.data());
}

}  // namespace

StretchedBands::StretchedBands(PictureBands& target, int width, int height, bool smooth)
    : target_(target), width_(width), height_(height), smooth_(smooth) {}

std::vector<StretchedBands::Sample> StretchedBands::samples(int from, int to) const {
  std::vector<Sample> result(std::size_t(std::max(to, 0)));
  for (int i = 0; i < to; ++i) {
    // The output pixel's centre in source pixels, 16.16 fixed point, from the first pixel's centre.
    const std::int64_t at =
        ((2 * std::int64_t(i) + 1) * from * 65536) / (2 * std::int64_t(to)) - 32768;
    Sample& s = result[std::size_t(i)];
    if (!smooth_) {
      // SDL's plain stretch steps by a whole 16.16 increment, from half of one.
      const std::int64_t step = (std::int64_t(from) << 16) / to;
      const int nearest = std::min(int((step / 2 + i * step) >> 16), from - 1);
      s = {nearest, nearest, 0};
    } else if (at <= 0) {
      s = {0, 0, 0};
    } else if (at >= std::int64_t(from - 1) * 65536) {
      s = {from - 1, from - 1, 0};
    } else {
      s = {int(at >> 16), int(at >> 16) + 1, std::uint16_t(((at & 0xFFFF) + 128) >> 8)};
    }
  }
  return result;
}

void StretchedBands::begin(int width, int height) {
  passThrough_ = width == width_ && height == height_;
  if (passThrough_) {
    target_.begin(width, height);
    return;
  }
  sourceWidth_ = width;
  columns_ = samples(width, width_);
  rows_ = samples(height, height_);
  columnWeights_.resize(std::size_t(width_) * 4);
  for (std::size_t i = 0; i < columnWeights_.size(); ++i) {
    columnWeights_[i] = columns_[i / 4].weight;
  }
  for (auto* row : {&left_, &right_, &above_, &below_}) row->assign(std::size_t(width_), 0);
  nextRow_ = 0;
  target_.begin(width_, height_);
}

void StretchedBands::band(int top, int rows, const std::uint32_t* pixels) {
  if (passThrough_) {
    target_.band(top, rows, pixels);
    return;
  }
  const int bandTop = nextRow_;
  gathered_ = 0;
  for (int row = 0; row < rows; ++row) {
    takeRow(top + row, pixels + std::size_t(row) * std::size_t(sourceWidth_));
  }
  if (gathered_ > 0) target_.band(bandTop, gathered_, band_.data());
}

void StretchedBands::takeRow(int row, const std::uint32_t* pixels) {
  // The two source pixels of each output pixel side by side, then weighed all at once.
  const std::size_t width = std::size_t(width_);
  for (std::size_t x = 0; x < width; ++x) {
    left_[x] = pixels[columns_[x].first];
    right_[x] = pixels[columns_[x].second];
  }
  above_.swap(below_);
  const std::uint16_t* weights = columnWeights_.data();
  mix(bytes(left_), bytes(right_), reinterpret_cast<std::uint8_t*>(below_.data()), width * 4,
      [weights](std::size_t i) { return weights[i]; });
  emitRowsUpTo(row);
}

void StretchedBands::emitRowsUpTo(int row) {
  const std::size_t width = std::size_t(width_);
  for (; nextRow_ < height_; ++nextRow_) {
    const Sample& s = rows_[std::size_t(nextRow_)];
    // The rows an output row needs are this source row and, but at the edges, the one before.
    if (s.second > row) return;
    const std::vector<std::uint32_t>& upper = s.first == s.second ? below_ : above_;
    const std::size_t at = std::size_t(gathered_++) * width;
    if (band_.size() < at + width) band_.resize(at + width);
    const std::uint16_t weight = s.weight;
    mix(bytes(upper), bytes(below_), reinterpret_cast<std::uint8_t*>(band_.data() + at), width * 4,
        [weight](std::size_t) { return weight; });
  }
}

}  // namespace fl
