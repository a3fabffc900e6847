#pragma once

#include "audio/StereoBuffer.h"

namespace assetgen::audio {

// The final levels of every sound the game ships, so that effects match each other and every
// music track is as loud as the others.
class Mastering {
 public:
  static constexpr double kMusicRms = 0.1;        // -20 dBFS
  static constexpr double kMusicCeiling = 0.84;   // -1.5 dBFS, room for the encoder's overshoot
  static constexpr double kEffectPeak = 0.708;    // -3 dBFS
  static constexpr double kEffectFadeIn = 0.003;  // seconds

  // Brings a music loop to the common loudness and bends its rare peaks below the ceiling,
  // sample by sample so that the loop stays seamless.
  static void music(StereoBuffer& loop);
  // Fades an effect in and out (fadeOut seconds), centres it on zero and brings its peak to the
  // common level.
  static void effect(StereoBuffer& sound, double fadeOut);
};

}  // namespace assetgen::audio
