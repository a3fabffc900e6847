/*
 * A sine table of one cycle, built once on first use, with one extra entry closing the cycle so
 * interpolation can always read index + 1.
 */
#include "audio/SineTable.h"

#include <array>
#include <cmath>

#include "audio/AudioFormat.h"

namespace assetgen::audio {

namespace {

constexpr int kSize = 4096;

const std::array<float, kSize + 1>& table() {
  static const std::array<float, kSize + 1> values = [] {
    std::array<float, kSize + 1> result{};
    for (int i = 0; i <= kSize; ++i) {
      result[i] = static_cast<float>(std::sin(2.0 * kPi * i / kSize));
    }
    return result;
  }();
  return values;
}

}  // namespace

float SineTable::at(double cycles) {
  // Only the fractional part of cycles is used, negatives included: -0.25 becomes 0.75, which is
  // table position 3072.
  const double position = (cycles - std::floor(cycles)) * kSize;
  const int index = static_cast<int>(position);
  const float fraction = static_cast<float>(position - index);
  const auto& values = table();
  return values[index] + fraction * (values[index + 1] - values[index]);
}

}  // namespace assetgen::audio
