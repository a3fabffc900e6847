/*
 * Fills in the items of each screen as it opens, from the save and the sound settings. This covers
 * the main screen's resume button and sound switch, the play screen's stored scores or how-to
 * text, and the game screen's score display binding. It also covers the end screen's score and
 * name, and the settings screen's ball style, switches and volume steps.
 */
#include "menu/ScreenHooks.h"

#include <cmath>
#include <string>

#include "core/SoundMan.h"
#include "core/Tools.h"
#include "game/Game.h"
#include "game/store/Save.h"
#include "menu/GroupButton.h"
#include "menu/Menu.h"
#include "menu/ScoreDisplay.h"
#include "menu/Text.h"

namespace tavrin::menu {

namespace {

// The volume step button of a volume: "sound3" for 0.6.
std::string volumeStep(const char* kind, double volume) {
  // The product is truncated, so a volume of 0.5 gives int(2.5) = 2 and the button "sound2".
  return kind + std::to_string(int(volume * 5));
}

}  // namespace

void ScreenHooks::initMain() {
  initSoundMusic();
  // Resume is offered only when the save records a last play.
  if (_menu.save()._data.lastPlay) {
    if (auto resume = _menu.item("resume")) resume->setVisible(true);
  }
}

void ScreenHooks::initSoundMusic() {
  const game::SaveData& settings = _menu.save()._data;
  // The combined switch is swapped only when both stored values are negative. A missing value
  // counts as 0, which is not off.
  const bool allOff = settings.sound.value_or(0) < 0 && settings.music.value_or(0) < 0;
  if (!allOff) return;
  if (auto button = _menu.item<SwapButton>("soundmusic")) button->swap();
}

void ScreenHooks::initPlay() {
  game::Game& game = _menu.game();
  const int mode = game::toNumber(game.mode());
  // The stored play is looked up by the mode's number, the stored theme (empty if none) and the
  // difficulty.
  const auto play = _menu.save().getPlay(mode, _menu.save()._data.theme.value_or(""), game.hard());
  if (play) {
    if (auto score = _menu.item<Text>("score")) {
      std::string text =
          core::Tools::replaceAll(score->text(), "[cs]", ScoreDisplay::format(play->score));
      score->setText(core::Tools::replaceAll(text, "[bs]", ScoreDisplay::format(play->bestScore)));
      score->setVisible(true);
    }
    for (const char* id : {"curbest", "leaderboard", "resume", "continue"}) {
      if (auto item = _menu.item(id)) item->setVisible(true);
    }
    // The difficulty's help cursor, for example "help2_cursor", is hidden while a stored game is
    // on offer.
    if (auto hint = _menu.item("help" + std::to_string(game.hard()) + "_cursor"))
      hint->setVisible(false);
    return;
  }
  // Without a stored play, the mode's how-to text is shown instead, with "[bc]" replaced by the
  // difficulty.
  if (auto howto = _menu.item<Text>("howto" + std::to_string(mode))) {
    howto->setVisible(true);
    howto->setText(core::Tools::replaceAll(howto->text(), "[bc]", std::to_string(game.hard())));
  }
}

void ScreenHooks::initGame() {
  // Binding also resets the shown score, so the first update of this game jumps straight to the
  // board's score.
  _menu.scoreDisplay().bind(_menu.item<Text>("score"), _menu.item<Text>("level"),
                            _menu.item<Text>("multi"));
  _menu.game().setState(game::Game::PlayState::STATE_PLAY);
}

void ScreenHooks::initTheEnd() {
  // The end screen shows the number the counter reached, not a value read from the board.
  if (auto score = _menu.item<Text>("score"))
    score->setText(ScoreDisplay::format(_menu.scoreDisplay().scoreNum()));
  const std::string name = _menu.save()._data.name.value_or("");
  if (!name.empty()) {
    if (auto field = _menu.item<Text>("name")) field->setText(name);
  }
}

void ScreenHooks::initSettings() {
  const core::SoundMan& man = core::SoundMan::self();
  // The stored ball style is the id of a group button; updateGroup marks it as the chosen member.
  // An unknown or missing style finds no item and is skipped.
  if (auto style = _menu.item<GroupButton>(_menu.save()._data.balls.value_or("")))
    _menu.updateGroup(*style);
  const struct {
    const char* kind;
    int onOff;
    double volume;
  } channels[] = {{"sound", man._soundOnOff, man.soundVol()},
                  {"music", man._musicOnOff, man.musicVol()}};
  for (const auto& channel : channels) {
    // A negative on/off value means the channel is off, so its switch is swapped to the other
    // look.
    if (channel.onOff < 0) {
      if (auto button = _menu.item<SwapButton>(channel.kind)) button->swap();
    }
    if (auto step = _menu.item<GroupButton>(volumeStep(channel.kind, channel.volume)))
      _menu.updateGroup(*step);
  }
}

}  // namespace tavrin::menu
