#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"

namespace tavrin::core {

// The one sound and music manager: named effects, the current music track and its channel.
// Whether each plays, and how loud, it asks of the levels it follows.
class SoundMan {
 public:
  // A channel's level: its sign is the switch (on when greater than 0), its size the volume.
  using Level = std::function<double()>;

  static constexpr int MUSIC_LOOPS = 1000000;

  static SoundMan& self();

  // Asks these from now on; until then effects play at full volume and music is off.
  void follow(Level sound, Level music);

  bool soundOn() const { return sound_() > 0; }
  double soundVol() const;
  bool musicOn() const { return music_() > 0; }
  double musicVol() const;

  // Loads folder/file (folder "sounds" when none) and keeps it under the file name up to its
  // first "."; a track loaded from "music" becomes the current music. False when missing.
  bool load(const std::string& file, const std::optional<std::string>& folder = std::nullopt);
  void playSound(const std::string& name);
  // Restarts the current music from its beginning when music is on; loops 1000000 times
  // when no count is given.
  void playMusic(std::optional<int> loops = std::nullopt);
  void stopMusic();
  // Follows a change of the music's level: stops when off, starts from the beginning when
  // switched on, and otherwise plays on at the new volume.
  void musicLevelChanged();
  bool isMusic() const { return musicChan_ != nullptr; }

  // A loaded sound by name, or null.
  std::shared_ptr<fl::Sound> sound(const std::string& name) const;
  // The effect asked for last, null when it was not loaded.
  const std::shared_ptr<fl::Sound>& lastSound() const { return lastSound_; }
  const std::shared_ptr<fl::Sound>& music() const { return musicTrack_; }
  const std::shared_ptr<fl::SoundChannel>& musicChannel() const { return musicChan_; }
  // Forgets every loaded sound and the current music.
  void unloadAll();

 private:
  SoundMan();

  std::unordered_map<std::string, std::shared_ptr<fl::Sound>> sounds_;
  std::shared_ptr<fl::Sound> lastSound_;
  std::shared_ptr<fl::Sound> musicTrack_;
  std::shared_ptr<fl::SoundChannel> musicChan_;
  Level sound_;
  Level music_;
};

}  // namespace tavrin::core
