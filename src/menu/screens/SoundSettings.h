#pragma once

#include <functional>

namespace tavrin::game {
struct SaveData;
}  // namespace tavrin::game

namespace tavrin::menu {

class Button;
class Menu;
class SwapButton;

// The one writer of the sound and music levels when the player uses their buttons. The levels
// live in the stored settings (the sign switches, the magnitude is the volume), which the sound
// manager asks; here they change, the music follows, and the buttons show the choice. Nothing
// is written to disk here; leaving a settings screen saves.
class SoundSettings {
 public:
  explicit SoundSettings(Menu& menu) : menu_(menu) {}

  // Applies v to the effects: the switch "sound" toggles, a level button joins its group.
  void updateSound(Button& button, double v);
  // Applies v to the music, which stops when switched off and starts from the beginning when
  // switched on.
  void updateMusic(Button& button, double v);
  // The one switch for both: all off, or all on at the volumes they had.
  void updateSoundMusic(SwapButton& button);

 private:
  // The switch toggles; a level button is selected in its group.
  void showChoice(Button& button, const char* switchAction);
  void setLevels(const std::function<void(game::SaveData&)>& change);

  Menu& menu_;
};

}  // namespace tavrin::menu
