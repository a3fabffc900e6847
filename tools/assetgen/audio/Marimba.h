#pragma once

#include "audio/Instrument.h"

namespace assetgen::audio {

// A struck wooden bar: three partials tuned 1 : 4 : 10 as on a marimba, the upper ones dying
// much faster, over a short mallet knock.
class Marimba : public Instrument {
 public:
  explicit Marimba(double ring);
  std::vector<float> render(const Note& note) const override;

 private:
  double ring_;  // seconds for the fundamental to fall by 60 dB
};

}  // namespace assetgen::audio
