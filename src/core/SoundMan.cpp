#include "core/SoundMan.h"

#include "core/AssetNames.h"
#include "platform/Assets.h"

namespace tavrin::core {

SoundMan& SoundMan::self() {
  static SoundMan* instance = new SoundMan();  // lives until the process ends
  return *instance;
}

double SoundMan::setSoundVol(double v) {
  _soundTrans.volume = v;
  return v;
}

double SoundMan::setMusicVol(double v) {
  _musicTrans.volume = v;
  if (_musicChan) _musicChan->setSoundTransform(_musicTrans);
  return v;
}

bool SoundMan::load(const std::string& file, const std::optional<std::string>& folder) {
  const std::string dir = folder.value_or(assets::SOUND_FOLDER);
  _sound = fl::Assets::getSound(dir + "/" + file);
  if (dir == assets::MUSIC_FOLDER) _music = _sound;
  if (!_sound) return false;
  const auto dot = file.find('.');
  _sounds[dot == std::string::npos ? std::string() : file.substr(0, dot)] = _sound;
  return true;
}

void SoundMan::playSound(const std::string& name) {
  if (_soundOnOff <= 0) return;
  const auto found = _sounds.find(name);
  _sound = found == _sounds.end() ? nullptr : found->second;
  if (_sound) _sound->play(0, 0, _soundTrans);
}

void SoundMan::playMusic(std::optional<int> loops) {
  stopMusic();
  if (_musicOnOff <= 0 || !_music) return;
  _musicChan = _music->play(0, loops.value_or(MUSIC_LOOPS), _musicTrans);
}

void SoundMan::stopMusic() {
  if (!_musicChan) return;
  _musicChan->stop();
  _musicChan = nullptr;
}

}  // namespace tavrin::core
