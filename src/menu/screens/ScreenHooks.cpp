/*
 * Runs the per-screen setup that Menu::runHook calls once a screen's items are built. Each method
 * reads the save data, the sound settings or the game controller and then shows items, fills their
 * text or selects group buttons, finding each item by id. Any item the screen lacks is skipped.
 */
#include "menu/screens/ScreenHooks.h"

#include <cmath>
#include <string>

#include "core/SoundMan.h"
#include "core/Tools.h"
#include "game/store/Save.h"
#include "menu/screens/GameControl.h"
#include "menu/screens/Menu.h"
#include "menu/screens/PlayState.h"
#include "menu/widgets/GroupButton.h"
#include "menu/widgets/ScoreDisplay.h"
#include "menu/widgets/Text.h"

namespace tavrin::menu {

namespace {

// The volume step button of a volume: "sound3" for 0.6.
std::string volumeStep(const char* kind, double volume) {
  // int() truncates, so 0.5 gives 2.5, which becomes "sound2", and 1.0 gives "sound5".
  return kind + std::to_string(int(volume * 5));
}

}  // namespace

void ScreenHooks::initMain() {
  initSoundMusic();
  if (menu_.save().data().lastPlay) {
    if (auto resume = menu_.item("resume")) resume->setVisible(true);
  }
}

void ScreenHooks::initSoundMusic() {
  const game::SaveData& settings = menu_.save().data();
  // A missing value counts as 0, so the button is swapped only when both stored values are
  // negative.
  const bool allOff = settings.sound.value_or(0) < 0 && settings.music.value_or(0) < 0;
  if (!allOff) return;
  if (auto button = menu_.item<SwapButton>("soundmusic")) button->swap();
}

void ScreenHooks::initPlay() {
  const GameControl& game = menu_.game();
  const int mode = game::toNumber(game.mode());
  // With a stored game, the scores and the resume buttons are shown; without one, only the mode's
  // how-to text is shown.
  if (const auto play = menu_.storedPlay()) {
    if (auto score = menu_.item<Text>("score")) {
      // The record's text carries [cs] for the current score and [bs] for the best score.
      std::string text =
          core::Tools::replaceAll(score->text(), "[cs]", ScoreDisplay::format(play->score));
      score->setText(core::Tools::replaceAll(text, "[bs]", ScoreDisplay::format(play->bestScore)));
      score->setVisible(true);
    }
    for (const char* id : {"curbest", "leaderboard", "resume", "continue"}) {
      if (auto item = menu_.item(id)) item->setVisible(true);
    }
    // For example, difficulty 2 hides "help2_cursor".
    if (auto hint = menu_.item("help" + std::to_string(game.hard()) + "_cursor"))
      hint->setVisible(false);
    return;
  }
  // For example, mode 1 shows "howto1" with [bc] replaced by the difficulty.
  if (auto howto = menu_.item<Text>("howto" + std::to_string(mode))) {
    howto->setVisible(true);
    howto->setText(core::Tools::replaceAll(howto->text(), "[bc]", std::to_string(game.hard())));
  }
}

void ScreenHooks::initGame() {
  menu_.scoreDisplay().bind(menu_.item<Text>("score"), menu_.item<Text>("level"),
                            menu_.item<Text>("multi"));
  // The display is bound to its texts before the game is set to play, so it has them when scores
  // arrive.
  menu_.game().setState(PlayState::STATE_PLAY);
}

void ScreenHooks::initTheEnd() {
  if (auto score = menu_.item<Text>("score"))
    score->setText(ScoreDisplay::format(menu_.scoreDisplay().scoreNum()));
  // With no stored name, the field keeps its record's text.
  const std::string name = menu_.save().data().name.value_or("");
  if (!name.empty()) {
    if (auto field = menu_.item<Text>("name")) field->setText(name);
  }
}

void ScreenHooks::initSettings() {
  const core::SoundMan& man = core::SoundMan::self();
  // The stored ball style is the id of its group button.
  if (auto style = menu_.item<GroupButton>(menu_.save().data().balls.value_or("")))
    menu_.updateGroup(*style);
  const struct {
    const char* kind;
    bool on;
    double volume;
  } channels[] = {{"sound", man.soundOn(), man.soundVol()},
                  {"music", man.musicOn(), man.musicVol()}};
  for (const auto& channel : channels) {
    // Each channel that is off has its button swapped once.
    if (!channel.on) {
      if (auto button = menu_.item<SwapButton>(channel.kind)) button->swap();
    }
    if (auto step = menu_.item<GroupButton>(volumeStep(channel.kind, channel.volume)))
      menu_.updateGroup(*step);
  }
}

}  // namespace tavrin::menu
