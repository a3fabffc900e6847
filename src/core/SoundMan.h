#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundTransform.h"

namespace tavrin::core {

// The one sound and music manager: named effects, the current music track and its channel,
// on/off switches (on when greater than 0) and volumes.
class SoundMan {
 public:
  static SoundMan& self();

  double soundVol() const { return soundTrans_.volume; }
  double setSoundVol(double v);
  double musicVol() const { return musicTrans_.volume; }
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
  bool isMusic() const { return musicChan_ != nullptr; }

  std::unordered_map<std::string, std::shared_ptr<fl::Sound>> sounds_;
  std::shared_ptr<fl::Sound> sound_;
  std::shared_ptr<fl::Sound> music_;
  std::shared_ptr<fl::SoundChannel> musicChan_;
  int soundOnOff_ = 1;
  int musicOnOff_ = 0;
  fl::SoundTransform soundTrans_;
  fl::SoundTransform musicTrans_;

  static constexpr int MUSIC_LOOPS = 1000000;

 private:
  SoundMan() = default;
};

}  // namespace tavrin::core
