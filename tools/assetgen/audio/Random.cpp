/*
 * Deterministic numbers: seedOf folds a name's bytes into a 64-bit seed, and each next call
 * advances the state by a fixed constant and scrambles it, so one seed always replays one
 * sequence.
 */
#include "audio/Random.h"

namespace assetgen::audio {

Random::Random(std::uint64_t seed) : state_(seed) {}

std::uint64_t Random::seedOf(std::string_view name) {
  std::uint64_t hash = 1469598103934665603ULL;  // FNV-1a
  for (const char c : name) {
    hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  }
  return hash;
}

std::uint64_t Random::next() {
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// Keeps the top 53 bits and scales them by 2^-53, so the result can never reach 1.
double Random::uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

double Random::bipolar() { return 2.0 * uniform() - 1.0; }

double Random::between(double low, double high) { return low + (high - low) * uniform(); }

}  // namespace assetgen::audio
