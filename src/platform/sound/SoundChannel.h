#pragma once

#include <cstdint>

#include "platform/sound/SoundTransform.h"

namespace fl {

// One playing sound. Stopping a channel whose sound has already ended, or whose mixer channel
// now plays something else, does nothing.
class SoundChannel {
 public:
  static SoundChannel forEffect(int mixChannel, const void* chunk) {
    return {mixChannel, chunk, 0};
  }
  static SoundChannel forMusic(std::uint64_t generation) { return {-1, nullptr, generation}; }
  static SoundChannel silent() { return {-1, nullptr, 0}; }

  void stop();
  void setSoundTransform(const SoundTransform& transform);
  const SoundTransform& soundTransform() const { return transform_; }

 private:
  SoundChannel(int mixChannel, const void* chunk, std::uint64_t musicGeneration)
      : mixChannel_(mixChannel), chunk_(chunk), musicGeneration_(musicGeneration) {}
  bool ownsMixChannel() const;
  bool ownsMusic() const;

  int mixChannel_;
  const void* chunk_;
  std::uint64_t musicGeneration_;
  SoundTransform transform_;
};

}  // namespace fl
