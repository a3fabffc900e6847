#include "audio/Mastering.h"

namespace assetgen::audio {

namespace {
constexpr double kLimiterKnee = 0.6;
}

void Mastering::music(StereoBuffer& loop) {
  const double rms = loop.rms();
  if (rms > 0.0) loop.scale(kMusicRms / rms);
  loop.softLimit(kLimiterKnee, kMusicCeiling);
}

void Mastering::effect(StereoBuffer& sound, double fadeOut) {
  sound.fadeEdges(kEffectFadeIn, fadeOut);
  // A sound off centre wastes headroom and thumps as it starts and stops (a short bonk's first
  // swing outweighs the rest).
  sound.removeOffset();
  const double peak = sound.peak();
  if (peak > 0.0) sound.scale(kEffectPeak / peak);
}

}  // namespace assetgen::audio
