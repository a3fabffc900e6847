#pragma once

namespace assetgen::audio {

enum class Waveform { SINE, TRIANGLE, SAW, SQUARE };

// A phase-accumulating oscillator; saw and square are band-limited with polyBLEP so that high
// notes do not alias into harsh inharmonic tones.
class Oscillator {
 public:
  explicit Oscillator(Waveform waveform, double startPhase = 0.0);

  // The next sample at the given frequency (which may change from sample to sample).
  float next(double frequency);

 private:
  Waveform waveform_;
  double phase_;  // in cycles, [0, 1)
};

}  // namespace assetgen::audio
