#pragma once

#include <cstdint>
#include <random>

namespace assetgen {

// Seeded source of the scattered details (grains, sparkles, stars). The engine's output is fixed by
// the standard, and the mapping to doubles is our own, so every build draws the same picture.
class Random {
 public:
  explicit Random(std::uint32_t seed) : engine_(seed) {}

  // Uniform in [0, 1).
  double next() { return static_cast<double>(engine_() >> 5) / static_cast<double>(1u << 27); }
  double range(double low, double high) { return low + (high - low) * next(); }

 private:
  std::mt19937 engine_;
};

}  // namespace assetgen
