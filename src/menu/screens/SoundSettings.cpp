#include "menu/screens/SoundSettings.h"

#include <cmath>

#include "core/SoundMan.h"
#include "game/store/Save.h"
#include "menu/screens/Menu.h"
#include "menu/widgets/GroupButton.h"

namespace tavrin::menu {

namespace {

core::SoundMan& sounds() { return core::SoundMan::self(); }

}  // namespace

void SoundSettings::updateSound(Button& button, double v) {
  menu_.save().data_.sound = v;
  sounds().setSoundVol(std::abs(v));
  sounds().soundOnOff_ = v > 0 ? 1 : -1;
  showChoice(button, "sound");
}

void SoundSettings::updateMusic(Button& button, double v) {
  core::SoundMan& man = sounds();
  menu_.save().data_.music = v;
  man.setMusicVol(std::abs(v));
  // The flag follows the switch even when nothing plays: music switched off while silent must
  // not start with the next theme.
  man.musicOnOff_ = v > 0 ? 1 : -1;
  if (v <= 0) {
    man.stopMusic();
  } else if (!man.isMusic()) {
    man.playMusic();
  }
  showChoice(button, "music");
}

void SoundSettings::updateSoundMusic(SwapButton& button) {
  core::SoundMan& man = sounds();
  game::SaveData& settings = menu_.save().data_;
  button.swap();
  const bool allOff = button.onoff() != 0;
  const int flag = allOff ? -1 : 1;
  man.soundOnOff_ = flag;
  man.musicOnOff_ = flag;
  man.playMusic();  // restarts from the beginning, or stays silent when all is off
  settings.sound = flag * std::abs(settings.sound.value_or(0));
  settings.music = flag * std::abs(settings.music.value_or(0));
}

void SoundSettings::showChoice(Button& button, const char* switchAction) {
  if (button.action() == switchAction) {
    if (auto* swap = dynamic_cast<SwapButton*>(&button)) swap->swap();
  } else if (const auto* member = dynamic_cast<GroupButton*>(&button)) {
    menu_.updateGroup(*member);
  }
}

}  // namespace tavrin::menu
