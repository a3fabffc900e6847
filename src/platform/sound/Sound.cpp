#include "platform/sound/Sound.h"

#include <SDL_mixer.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <iostream>

#include "platform/files/SdlFileStream.h"
#include "platform/sound/AudioDevice.h"

namespace fl {
Sound::~Sound() {
  // The mixer may already be closed at exit; it freed what it played then.
  if (!AudioDevice::isOpen()) return;
  AudioDevice::settle();
  if (chunk_ != nullptr) {
    // A resting mixer has no channels, and nothing plays.
    for (int channel = 0; AudioDevice::awake() && channel < Mix_AllocateChannels(-1); ++channel) {
      if (Mix_GetChunk(channel) == chunk_) Mix_HaltChannel(channel);
    }
    Mix_FreeChunk(chunk_);
  }
  if (music_ != nullptr) Mix_FreeMusic(music_);
}

std::shared_ptr<Sound> Sound::fromFile(const std::string& path, bool streamed) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return nullptr;
  std::shared_ptr<Sound> sound(new Sound());
  // A track loads at once, which the mixer does only while it holds its device.
  if (streamed) AudioDevice::wake();
  if (!AudioDevice::isOpen()) {
    sound->streamedSilent_ = streamed;
    return sound;
  }
  if (streamed) {
    SDL_RWops* file = SdlFileStream::openForReading(path);
    sound->music_ = file != nullptr ? Mix_LoadMUS_RW(file, 1) : nullptr;
    if (sound->music_ == nullptr) return nullptr;
  } else {
    sound->undecoded_ = path;
  }
  return sound;
}

Mix_Chunk* Sound::chunk() {
  if (!undecoded_.empty() && AudioDevice::awake()) {
    SDL_RWops* file = SdlFileStream::openForReading(undecoded_);
    chunk_ = file != nullptr ? Mix_LoadWAV_RW(file, 1) : nullptr;
    // Decoded at its first play, a damaged effect shows only now: it stays silent from here.
    if (chunk_ == nullptr) {
      std::cerr << "vestrel: the sound " << undecoded_ << " cannot be played (" << Mix_GetError()
                << "); it stays silent\n";
    }
    undecoded_.clear();
  }
  return chunk_;
}

std::shared_ptr<SoundChannel> Sound::play(double, int loops, const SoundTransform& transform) {
  loops = std::max(loops, 0);
  AudioDevice::wake();
  // A device that would not open again leaves the game silent.
  const bool heard = AudioDevice::awake();
  std::shared_ptr<SoundChannel> channel;
  if (heard && music_ != nullptr) {
    // A very large count means "for ever"; the mixer counts plays, not repeats.
    const int plays = loops >= INT_MAX - 1 || loops >= 1000000 ? -1 : loops + 1;
    ++musicGeneration_;
    if (Mix_PlayMusic(music_, plays) != 0) return nullptr;
    channel = std::make_shared<SoundChannel>(SoundChannel::forMusic(musicGeneration_));
  } else if (Mix_Chunk* effect = heard ? chunk() : nullptr) {
    const int mixChannel = Mix_PlayChannel(-1, effect, loops);
    if (mixChannel < 0) return nullptr;
    channel = std::make_shared<SoundChannel>(SoundChannel::forEffect(mixChannel, effect));
  } else {
    channel = std::make_shared<SoundChannel>(SoundChannel::silent());
  }
  channel->setSoundTransform(transform);
  return channel;
}

}  // namespace fl
