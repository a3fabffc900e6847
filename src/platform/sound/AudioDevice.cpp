#include "platform/sound/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <iostream>
#include <thread>

namespace fl {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kChunkSize = 1024;
constexpr int kMixChannels = 32;

// Joined before the mixer is used again, and at the latest as the program ends.
struct Closing {
  std::thread thread;
  void join() {
    if (thread.joinable()) thread.join();
  }
  ~Closing() { join(); }
};

Closing& closing() {
  static Closing device;
  return device;
}

}  // namespace

bool AudioDevice::openMixer() {
  silentSince_.reset();
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
    std::cerr << "vestrel: no sound output (" << SDL_GetError() << "); the game runs silent\n";
    return false;
  }
  // A mixer opened again starts with its default channels.
  Mix_AllocateChannels(kMixChannels);
  state_ = State::AWAKE;
  return true;
}

bool AudioDevice::open() {
  if (isOpen()) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || !openMixer()) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  return true;
}

void AudioDevice::wake() {
  if (state_ != State::RESTING) return;
  settle();
  // The chunks and tracks loaded stay valid: the mixer opens with the same format.
  if (!openMixer()) close();
}

void AudioDevice::restIfSilent(std::uint64_t nowMs) {
  if (!awake()) return;
  if (Mix_Playing(-1) != 0 || Mix_PlayingMusic() != 0) {
    silentSince_.reset();
    return;
  }
  if (!silentSince_) silentSince_ = nowMs;
  if (nowMs - *silentSince_ < REST_AFTER_MS) return;
  state_ = State::RESTING;
  closing().thread = std::thread(Mix_CloseAudio);
}

void AudioDevice::settle() { closing().join(); }

void AudioDevice::halt() {
  if (!awake()) return;
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
}

void AudioDevice::close() {
  if (!isOpen()) return;
  settle();
  if (awake()) {
    halt();
    Mix_CloseAudio();
  }
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  state_ = State::CLOSED;
}

}  // namespace fl
