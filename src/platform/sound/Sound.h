#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <SDL_mixer.h>

#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundTransform.h"

namespace fl {

// A decoded effect, or a streamed music track (only one track plays at a time). An effect is
// decoded at its first play, in a few milliseconds: decoded ahead, the effects a session never
// plays held memory for nothing (all at once, they also held up a frame).
class Sound {
 public:
  ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  // Null when the file cannot be read; a sound loaded without sound output plays silently, and so
  // does an effect that turns out not to decode.
  static std::shared_ptr<Sound> fromFile(const std::string& path, bool streamed);

  // Plays from the start, `loops` more times after the first.
  std::shared_ptr<SoundChannel> play(double startTime = 0, int loops = 0,
                                     const SoundTransform& transform = {});
  bool streamed() const { return music_ != nullptr || streamedSilent_; }

  // Music in the mixer changes on every start, so an old channel cannot stop a newer track.
  static std::uint64_t musicGeneration() { return musicGeneration_; }

 private:
  Sound() = default;
  Mix_Chunk* chunk();

  std::string undecoded_;  // the file of an effect not decoded yet
  Mix_Chunk* chunk_ = nullptr;
  Mix_Music* music_ = nullptr;
  bool streamedSilent_ = false;
  static inline std::uint64_t musicGeneration_ = 0;
};

}  // namespace fl
