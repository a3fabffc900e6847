#pragma once

#include "audio/Envelope.h"
#include "audio/Instrument.h"

namespace assetgen::audio {

// A round bass: sine and triangle together, gently saturated and low-passed, with a plucked
// envelope; cutoff sets how much it growls.
class Bass : public Instrument {
 public:
  explicit Bass(double cutoff, double release = 0.15);
  std::vector<float> render(const Note& note) const override;

 private:
  double cutoff_;
  Envelope envelope_;
};

}  // namespace assetgen::audio
