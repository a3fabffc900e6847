#pragma once

namespace assetgen::audio {

// Table sine: the synthesiser evaluates many millions of sines per track, and a table with
// linear interpolation is several times faster than std::sin while far below audible error.
class SineTable {
 public:
  // sin(2π · cycles), for any real number of cycles.
  static float at(double cycles);
};

}  // namespace assetgen::audio
