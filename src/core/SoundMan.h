#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/Sound.h"
#include "platform/SoundChannel.h"
#include "platform/SoundTransform.h"

namespace tavrin::core {

// The one sound and music manager: named effects, the current music track and its channel,
// on/off switches (on when greater than 0) and volumes.
class SoundMan {
 public:
  static SoundMan& self();

  double soundVol() const { return _soundTrans.volume; }
  double setSoundVol(double v);
  double musicVol() const { return _musicTrans.volume; }
  // Heard at once when music plays.
  double setMusicVol(double v);

  // Loads folder/file (folder "sounds" when none) and keeps it under the file name up to its
  // first "."; a track loaded from "music" becomes the current music. False when missing.
  bool load(const std::string& file, const std::optional<std::string>& folder = std::nullopt);
  void playSound(const std::string& name);
  // Restarts the current music from its beginning when music is on; loops 1000000 times
  // when no count is given.
  void playMusic(std::optional<int> loops = std::nullopt);
  void stopMusic();
  bool isMusic() const { return _musicChan != nullptr; }

  std::unordered_map<std::string, std::shared_ptr<fl::Sound>> _sounds;
  std::shared_ptr<fl::Sound> _sound;
  std::shared_ptr<fl::Sound> _music;
  std::shared_ptr<fl::SoundChannel> _musicChan;
  int _soundOnOff = 1;
  int _musicOnOff = 0;
  fl::SoundTransform _soundTrans;
  fl::SoundTransform _musicTrans;

  static constexpr int MUSIC_LOOPS = 1000000;

 private:
  SoundMan() = default;
};

}  // namespace tavrin::core
