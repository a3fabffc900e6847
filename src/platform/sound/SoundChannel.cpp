/*
 * Ties a handle to what the mixer is playing and acts only while the mixer still plays it. An
 * effect is matched by its channel and chunk, and music by the generation Sound raises on each
 * start. stop and setSoundTransform check this first, so a stale handle does nothing, though the
 * transform is still stored.
 */
#include "platform/sound/SoundChannel.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/sound/AudioDevice.h"
#include "platform/sound/Sound.h"

namespace fl {
namespace {

// Maps 0 to 1 onto the mixer's scale: 0.5 gives 64 of 128.
int mixVolume(double volume) {
  return int(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

}  // namespace

bool SoundChannel::ownsMixChannel() const {
  return AudioDevice::awake() && mixChannel_ >= 0 && Mix_Playing(mixChannel_) != 0 &&
         Mix_GetChunk(mixChannel_) == chunk_;
}

// Generation 0 marks a handle that is not music, since Sound raises the count before any track
// starts.
bool SoundChannel::ownsMusic() const {
  return AudioDevice::awake() && musicGeneration_ != 0 &&
         musicGeneration_ == Sound::musicGeneration();
}

void SoundChannel::stop() {
  if (ownsMixChannel()) Mix_HaltChannel(mixChannel_);
  if (ownsMusic()) Mix_HaltMusic();
}

void SoundChannel::setSoundTransform(const SoundTransform& transform) {
  transform_ = transform;
  if (ownsMixChannel()) {
    Mix_Volume(mixChannel_, mixVolume(transform.volume));
    const double pan = std::clamp(transform.pan, -1.0, 1.0);
    // The leaning side stays at 254 and the other fades: pan 0.5 gives left 127, right 254.
    Mix_SetPanning(mixChannel_, Uint8(std::lround(254 * std::min(1.0, 1 - pan))),
                   Uint8(std::lround(254 * std::min(1.0, 1 + pan))));
  }
  if (ownsMusic()) Mix_VolumeMusic(mixVolume(transform.volume));
}

}  // namespace fl
