/*
 * Keeps the loaded effects by name, the current music track and the channel it plays on. Every
 * play asks the followed levels at that moment: the sign of a level decides whether anything
 * plays, its size sets the volume. Starting the music always stops its channel first, so at most
 * one music channel is held.
 */
#include "core/SoundMan.h"

#include <cmath>

#include "core/AssetNames.h"
#include "platform/sound/SoundTransform.h"
#include "platform/window/Assets.h"

namespace tavrin::core {

namespace {

fl::SoundTransform atVolume(double volume) {
  fl::SoundTransform transform;
  transform.volume = volume;
  return transform;
}

}  // namespace

SoundMan& SoundMan::self() {
  // The instance is never destroyed, so it stays usable while other static objects are torn down.
  static SoundMan* instance = new SoundMan();  // lives until the process ends
  return *instance;
}

// Until follow is called, effects play at volume 1 and music is off at volume 1.
SoundMan::SoundMan() : sound_([] { return 1.0; }), music_([] { return -1.0; }) {}

void SoundMan::follow(Level sound, Level music) {
  sound_ = std::move(sound);
  music_ = std::move(music);
}

double SoundMan::soundVol() const { return std::abs(sound_()); }

double SoundMan::musicVol() const { return std::abs(music_()); }

bool SoundMan::load(const std::string& file, const std::optional<std::string>& folder) {
  const std::string dir = folder.value_or(assets::SOUND_FOLDER);
  auto loaded = fl::Assets::getSound(dir + "/" + file);
  // This runs before the check, so a music file that fails to load leaves no current track.
  if (dir == assets::MUSIC_FOLDER) musicTrack_ = loaded;
  if (!loaded) return false;
  const auto dot = file.find('.');
  sounds_[dot == std::string::npos ? std::string() : file.substr(0, dot)] = std::move(loaded);
  return true;
}

void SoundMan::playSound(const std::string& name) {
  if (!soundOn()) return;
  lastSound_ = sound(name);
  if (lastSound_) lastSound_->play(0, 0, atVolume(soundVol()));
}

void SoundMan::playMusic(std::optional<int> loops) {
  // Stopping first keeps a single music channel and makes every call restart from the beginning.
  stopMusic();
  if (!musicOn() || !musicTrack_) return;
  musicChan_ = musicTrack_->play(0, loops.value_or(MUSIC_LOOPS), atVolume(musicVol()));
}

void SoundMan::stopMusic() {
  if (!musicChan_) return;
  musicChan_->stop();
  musicChan_ = nullptr;
}

void SoundMan::musicLevelChanged() {
  // Off stops the channel; a running channel only changes volume; on with no channel starts the
  // track again.
  if (!musicOn()) {
    stopMusic();
  } else if (musicChan_) {
    musicChan_->setSoundTransform(atVolume(musicVol()));
  } else {
    playMusic();
  }
}

std::shared_ptr<fl::Sound> SoundMan::sound(const std::string& name) const {
  const auto found = sounds_.find(name);
  return found == sounds_.end() ? nullptr : found->second;
}

void SoundMan::unloadAll() {
  sounds_.clear();
  lastSound_ = nullptr;
  musicTrack_ = nullptr;
}

}  // namespace tavrin::core
