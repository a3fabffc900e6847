#include "platform/sound/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <iostream>

namespace fl {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kChunkSize = 1024;
constexpr int kMixChannels = 32;

}  // namespace

bool AudioDevice::open() {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
    std::cerr << "vestrel: no sound output (" << SDL_GetError() << "); the game runs silent\n";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(kMixChannels);
  open_ = true;
  return true;
}

void AudioDevice::halt() {
  if (!open_) return;
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
}

void AudioDevice::close() {
  if (!open_) return;
  halt();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

}  // namespace fl
