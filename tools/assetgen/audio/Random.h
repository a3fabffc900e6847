#pragma once

#include <cstdint>
#include <string_view>

namespace assetgen::audio {

// A small seeded generator (splitmix64): the same seed always gives the same sound.
class Random {
 public:
  explicit Random(std::uint64_t seed);

  // A stable seed for a name, so that each sound or track has its own sequence.
  static std::uint64_t seedOf(std::string_view name);

  std::uint64_t next();
  double uniform();  // [0, 1)
  double bipolar();  // [-1, 1)
  double between(double low, double high);

 private:
  std::uint64_t state_;
};

}  // namespace assetgen::audio
