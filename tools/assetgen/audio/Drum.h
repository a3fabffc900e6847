#pragma once

#include "audio/Biquad.h"
#include "audio/Instrument.h"

namespace assetgen::audio {

// One unpitched percussion sound made of a pitch-swept sine (the body) and filtered noise (the
// skin, the snares, the rattle). The recipe alone makes the kick, the hand drums, the brush and
// the shaker.
class Drum : public Instrument {
 public:
  struct Recipe {
    double bodyFrom = 0.0;   // Hz at the strike (0: no body)
    double bodyTo = 0.0;     // Hz it falls to
    double bodyDrop = 0.05;  // time constant of the pitch fall, seconds
    double bodyDecay = 0.1;  // time constant of the body's level, seconds
    double bodyLevel = 1.0;
    Biquad::Response noiseResponse = Biquad::Response::BANDPASS;
    double noiseCentre = 3000.0;  // Hz
    double noiseQ = 1.0;
    double noiseDecay = 0.05;  // time constant, seconds
    double noiseLevel = 0.0;
    double attack = 0.0005;  // seconds
  };

  explicit Drum(Recipe recipe);
  std::vector<float> render(const Note& note) const override;

 private:
  Recipe recipe_;
};

}  // namespace assetgen::audio
