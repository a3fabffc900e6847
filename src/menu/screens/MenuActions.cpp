#include "menu/screens/MenuActions.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

#include "core/AssetNames.h"
#include "core/Languages.h"
#include "core/SoundMan.h"
#include "game/board/Board.h"
#include "game/store/Save.h"
#include "menu/screens/GameControl.h"
#include "menu/screens/Menu.h"
#include "menu/widgets/GroupButton.h"
#include "platform/input/KeyboardEvent.h"
#include "platform/input/MouseEvent.h"
#include "platform/window/Lib.h"

namespace tavrin::menu {

namespace {

using Continue = GameControl::Continue;
using Pause = GameControl::Pause;

template <class Words = std::initializer_list<std::string_view>>
bool isOneOf(const std::string& action, const Words& words) {
  return std::ranges::any_of(words, [&action](std::string_view word) { return word == action; });
}

void playClick() { core::SoundMan::self().playSound(core::assets::sound::CLICK); }

// The volumes of the steps "sound1" to "sound5" as they are stored, written out: step * 0.2
// would store the third as 0.6000000000000001.
constexpr std::array kStepVolumes{0.2, 0.4, 0.6, 0.8, 1.0};
static_assert(kStepVolumes.size() == core::assets::menu::VOLUME_STEPS);

// A volume step button: the step's volume, signed by the switch, so the volume changes and the
// switch stays.
double stepValue(const std::string& action, bool on) {
  return (on ? 1 : -1) * kStepVolumes[action.back() - '1'];
}

bool isStep(const std::string& action, std::string_view kind) {
  return action.size() == kind.size() + 1 && action.starts_with(kind) && action.back() >= '1' &&
         action.back() <= '5';
}

}  // namespace

void MenuActions::onClick(const fl::MouseEvent& event) {
  auto* button = dynamic_cast<Button*>(event.target());
  if (!button) return;
  playClick();
  act(*button, event);
}

void MenuActions::act(Button& button, const fl::MouseEvent& event) {
  if (actInPlace(button, event)) return;
  const std::string& action = button.action();
  GameControl& game = menu_.game();
  std::string next = action;
  if (isOneOf(action, core::LANGUAGES)) {
    menu_.save().changeSettings(game::Save::Write::WITH_SAVE,
                                [&action](game::SaveData& settings) { settings.lang = action; });
    next = "main";
  } else if (isOneOf(action, {"classic", "action", "time"})) {
    game.mode(action);
    next = "themes";
  } else if (isOneOf(action, core::assets::THEMES)) {
    menu_.save().changeSettings(game::Save::Write::WITH_SAVE,
                                [&action](game::SaveData& settings) { settings.theme = action; });
    next = "emh";
  } else if (isOneOf(action, {"easy", "medium", "hard"})) {
    game.hard(action);
    next = "play";
  } else if (isOneOf(action, {"new", "non"})) {
    game.start(Continue::CONTINUE_NONE);
    next = "game";
  } else if (action == "continue") {
    game.start(Continue::CONTINUE_OLD);
    next = "game";
  } else if (action == "exitwin") {
    fl::Lib::exit();
    return;
  } else if (action == "last") {
    game.start(Continue::CONTINUE_LAST);
    next = "game";
  } else if (isOneOf(action, {"settings_main", "settings_game"})) {
    game.pause(Pause::PAUSE_KEEP);
  } else if (action == "exit") {
    game.pause(Pause::PAUSE_KEEP);
  } else if (action == "yes") {
    game.finish();
    next = "main";
  } else if (action == "back") {
    next = "main";
  } else if (action == "restart") {
    game.restart();
    next = "game";
  } else if (action == "save_main") {
    menu_.save().save();
    next = "main";
  } else if (action == "save_resume") {
    menu_.save().save();
    game.start(Continue::CONTINUE_NONE);
    next = "game";
  }
  menu_.show(next);
}

bool MenuActions::actInPlace(Button& button, const fl::MouseEvent& event) {
  const std::string& action = button.action();
  SoundSettings& sound = menu_.soundSettings();
  const core::SoundMan& man = core::SoundMan::self();
  const game::SaveData& settings = menu_.save().data();
  if (action == "tavrin") {
    // The logo only answers with the click.
  } else if (action == "undo") {
    if (const auto& board = menu_.game().board()) board->undo();
  } else if (isOneOf(action, core::assets::BALL_STYLES)) {
    if (const auto& board = menu_.game().board()) board->setStyle(action);
    menu_.save().changeSettings(game::Save::Write::WITH_SAVE,
                                [&action](game::SaveData& settings) { settings.balls = action; });
    if (const auto* member = dynamic_cast<GroupButton*>(&button)) menu_.updateGroup(*member);
  } else if (action == "promo") {
    button.onClick(event);  // a promotion button opens its page
  } else if (action == "share") {
    menu_.share().share("My favorite puzzle game!", "Like", menu_.webPages().product);
  } else if (!menu_.webPages().forAction(action).empty()) {
    fl::Lib::getURL(menu_.webPages().forAction(action));
  } else if (isOneOf(action, {"today", "last7days", "last30days", "alltime"})) {
    menu_.scoreBoard().loadScores(&button);
  } else if (action == "submit") {
    menu_.scoreSubmission().submitScore();
  } else if (action == "soundmusic") {
    if (auto* swap = dynamic_cast<SwapButton*>(&button)) sound.updateSoundMusic(*swap);
  } else if (action == "sound") {
    sound.updateSound(button, -settings.sound.value_or(0));
  } else if (isStep(action, "sound")) {
    sound.updateSound(button, stepValue(action, man.soundOn()));
  } else if (action == "music") {
    sound.updateMusic(button, -settings.music.value_or(0));
  } else if (isStep(action, "music")) {
    sound.updateMusic(button, stepValue(action, man.musicOn()));
  } else {
    return false;
  }
  return true;
}

void MenuActions::onKeyUp(const fl::KeyboardEvent& event) {
  if (event.keyCode() == fl::Keyboard::ENTER) {
    submitByEnter();
    return;
  }
  if (event.keyCode() != fl::Keyboard::ESCAPE) return;
  playClick();
  GameControl& game = menu_.game();
  const std::string& screen = menu_.currentScreen();
  if (screen == "main") {
    fl::Lib::exit();
  } else if (isOneOf(screen, {"themes", "about", "leaderboard_main"})) {
    menu_.show("main");
  } else if (screen == "emh") {
    menu_.show("themes");
  } else if (screen == "play") {
    menu_.show("emh");
  } else if (screen == "game") {
    game.pause(Pause::PAUSE_KEEP);
    menu_.show("exit");
  } else if (screen == "settings_main") {
    menu_.save().save();
    menu_.show("main");
  } else if (screen == "settings_game") {
    menu_.save().save();
    game.start(Continue::CONTINUE_NONE);
    menu_.show("game");
  } else if (screen == "theend") {
    game.finish();
    menu_.show("main");
  } else if (screen == "leaderboard_play") {
    menu_.show("play");
  }
}

void MenuActions::submitByEnter() {
  if (!menu_.stands()) return;
  for (const auto& [id, item] : menu_.items()) {
    auto* button = dynamic_cast<Button*>(item.get());
    if (button && button->action() == "submit" && button->visible()) {
      playClick();
      act(*button, fl::MouseEvent(fl::MouseEvent::CLICK, 0, 0));
      return;
    }
  }
}

}  // namespace tavrin::menu
