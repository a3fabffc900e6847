#include "core/SoundMan.h"

#include "core/AssetNames.h"
#include "platform/window/Assets.h"

namespace tavrin::core {

SoundMan& SoundMan::self() {
  static SoundMan* instance = new SoundMan();  // lives until the process ends
  return *instance;
}

double SoundMan::setSoundVol(double v) {
  soundTrans_.volume = v;
  return v;
}

double SoundMan::setMusicVol(double v) {
  musicTrans_.volume = v;
  if (musicChan_) musicChan_->setSoundTransform(musicTrans_);
  return v;
}

bool SoundMan::load(const std::string& file, const std::optional<std::string>& folder) {
  const std::string dir = folder.value_or(assets::SOUND_FOLDER);
  sound_ = fl::Assets::getSound(dir + "/" + file);
  if (dir == assets::MUSIC_FOLDER) music_ = sound_;
  if (!sound_) return false;
  const auto dot = file.find('.');
  sounds_[dot == std::string::npos ? std::string() : file.substr(0, dot)] = sound_;
  return true;
}

void SoundMan::playSound(const std::string& name) {
  if (soundOnOff_ <= 0) return;
  const auto found = sounds_.find(name);
  sound_ = found == sounds_.end() ? nullptr : found->second;
  if (sound_) sound_->play(0, 0, soundTrans_);
}

void SoundMan::playMusic(std::optional<int> loops) {
  stopMusic();
  if (musicOnOff_ <= 0 || !music_) return;
  musicChan_ = music_->play(0, loops.value_or(MUSIC_LOOPS), musicTrans_);
}

void SoundMan::stopMusic() {
  if (!musicChan_) return;
  musicChan_->stop();
  musicChan_ = nullptr;
}

}  // namespace tavrin::core
