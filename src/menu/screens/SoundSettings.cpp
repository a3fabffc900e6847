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
  setLevels([v](game::SaveData& settings) { settings.sound = v; });
  showChoice(button, "sound");
}

void SoundSettings::updateMusic(Button& button, double v) {
  setLevels([v](game::SaveData& settings) { settings.music = v; });
  // Even when nothing plays: music switched off while silent must not start with the next theme.
  sounds().musicLevelChanged();
  showChoice(button, "music");
}

void SoundSettings::updateSoundMusic(SwapButton& button) {
  button.swap();
  const double sign = button.onoff() != 0 ? -1 : 1;  // all off, or all on
  setLevels([sign](game::SaveData& settings) {
    settings.sound = sign * std::abs(settings.sound.value_or(0));
    settings.music = sign * std::abs(settings.music.value_or(0));
  });
  sounds().playMusic();  // restarts from the beginning, or stays silent when all is off
}

void SoundSettings::setLevels(const std::function<void(game::SaveData&)>& change) {
  menu_.save().changeSettings(game::Save::Write::WITH_SAVE, change);
}

void SoundSettings::showChoice(Button& button, const char* switchAction) {
  if (button.action() == switchAction) {
    if (auto* swap = dynamic_cast<SwapButton*>(&button)) swap->swap();
  } else if (const auto* member = dynamic_cast<GroupButton*>(&button)) {
    menu_.updateGroup(*member);
  }
}

}  // namespace tavrin::menu
