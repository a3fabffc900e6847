#include "audio/StereoEffect.h"

namespace assetgen::audio {

void StereoEffect::apply(StereoBuffer& sound) { applyAroundLoop(sound, 0); }

void StereoEffect::applyAroundLoop(StereoBuffer& loop, std::size_t primeFrames) {
  const std::size_t frames = loop.frames();
  if (frames == 0) return;
  float ignoredLeft = 0.0f;
  float ignoredRight = 0.0f;
  // The prime may be longer than the loop itself: it then goes round the loop several times.
  for (std::size_t i = primeFrames; i > 0; --i) {
    const std::size_t index = (frames - i % frames) % frames;
    process(loop.left()[index], loop.right()[index], ignoredLeft, ignoredRight);
  }
  // In place: each frame is read before its output is written, and never read again.
  for (std::size_t i = 0; i < frames; ++i) {
    process(loop.left()[i], loop.right()[i], loop.left()[i], loop.right()[i]);
  }
}

}  // namespace assetgen::audio
