/*
 * Maps each word a menu button can send to the handler to run and the screen to show next. Each
 * row lists its words, an optional handler taking the ActionCall, and an optional next screen.
 * find returns the first row that holds the word. The handlers reach the game, the save, the sound
 * settings and the score objects through the call's menu.
 */
#include "menu/screens/ActionTable.h"

#include <algorithm>
#include <array>

#include "core/AssetNames.h"
#include "core/Languages.h"
#include "core/SoundMan.h"
#include "game/board/Board.h"
#include "game/store/Save.h"
#include "menu/screens/GameControl.h"
#include "menu/screens/Menu.h"
#include "menu/screens/ScreenName.h"
#include "menu/widgets/GroupButton.h"
#include "menu/widgets/Help.h"
#include "platform/input/MouseEvent.h"
#include "platform/window/Lib.h"

namespace tavrin::menu {

namespace {

using Continue = GameControl::Continue;
using Pause = GameControl::Pause;
using Call = ActionCall;

// The volumes of the steps "sound1" to "sound5" as they are stored, written out: step * 0.2
// would store the third as 0.6000000000000001.
constexpr std::array kStepVolumes{0.2, 0.4, 0.6, 0.8, 1.0};
// The assertion ties the table of volumes to the number of volume step buttons.
static_assert(kStepVolumes.size() == core::assets::menu::VOLUME_STEPS);

// A volume step button: the step's volume, signed by the switch, so the volume changes and the
// switch stays.
double stepValue(const std::string& action, bool on) {
  // The last character picks the volume: "sound3" gives index 2, so 0.6 when the switch is on and
  // -0.6 when it is off. The action must end in a digit from 1 to 5, as the step words in the
  // table do.
  return (on ? 1 : -1) * kStepVolumes[action.back() - '1'];
}

// Turns a list of C strings into the string views a row's word list holds.
template <std::size_t N>
std::vector<std::string_view> wordsOf(const std::array<const char*, N>& words) {
  return {words.begin(), words.end()};
}

// Settings chosen in the menu are written with the next save.
template <class Value>
void setSetting(const Call& c, Value game::SaveData::*setting) {
  // The pressed word itself becomes the setting's value; for example, the language button's word
  // is stored as the language.
  c.menu.save().changeSettings(
      game::Save::Write::WITH_SAVE,
      [&c, setting](game::SaveData& settings) { settings.*setting = c.action; });
}

void setLanguage(const Call& c) { setSetting(c, &game::SaveData::lang); }
// The pressed word names the mode, and the next word names the difficulty.
void setMode(const Call& c) { c.menu.game().mode(c.action); }
void setTheme(const Call& c) { setSetting(c, &game::SaveData::theme); }
void setDifficulty(const Call& c) {
  c.menu.game().hard(c.action);
  // The play screen comes once this one has faded out; it shows the hint unless it offers a
  // stored game.
  if (!c.menu.storedPlay()) Help::prepare(c.menu.game().hard());
}
// Both "new" and "non" start without continuing a stored game.
void startOrResume(const Call& c) { c.menu.game().start(Continue::CONTINUE_NONE); }
void continueStored(const Call& c) { c.menu.game().start(Continue::CONTINUE_OLD); }
void continueLast(const Call& c) { c.menu.game().start(Continue::CONTINUE_LAST); }
void quitProgram(const Call&) { fl::Lib::exit(); }
void pause(const Call& c) { c.menu.game().pause(Pause::PAUSE_KEEP); }
void finish(const Call& c) { c.menu.game().finish(); }
void restart(const Call& c) { c.menu.game().restart(); }
void saveSettings(const Call& c) { c.menu.save().save(); }
void saveAndResume(const Call& c) {
  c.menu.save().save();
  c.menu.game().start(Continue::CONTINUE_NONE);
}

void undo(const Call& c) {
  // Undo does nothing while there is no board.
  if (const auto& board = c.menu.game().board()) board->undo();
}
// The new style applies to a running board and is stored, and the button becomes the chosen member
// of its group when it is a group button.
void setBallStyle(const Call& c) {
  if (const auto& board = c.menu.game().board()) board->setStyle(c.action);
  setSetting(c, &game::SaveData::balls);
  if (const auto* member = dynamic_cast<GroupButton*>(c.button)) c.menu.updateGroup(*member);
}
void loadScores(const Call& c) { c.menu.scoreBoard().loadScores(c.button); }
void submitScore(const Call& c) { c.menu.scoreSubmission().submitScore(); }

void switchBoth(const Call& c) {
  // The combined switch acts only for a swap button.
  if (auto* swap = dynamic_cast<SwapButton*>(c.button))
    c.menu.soundSettings().updateSoundMusic(*swap);
}
void switchSound(const Call& c) {
  // The negated stored value flips the switch and keeps the volume's size. A missing value passes
  // 0.
  if (c.button)
    c.menu.soundSettings().updateSound(*c.button, -c.menu.save().data().sound.value_or(0));
}
void stepSound(const Call& c) {
  // The step's volume is signed by whether sound is on now, so a step chosen while sound is off
  // keeps it off.
  if (c.button)
    c.menu.soundSettings().updateSound(*c.button,
                                       stepValue(c.action, core::SoundMan::self().soundOn()));
}
void switchMusic(const Call& c) {
  if (c.button)
    c.menu.soundSettings().updateMusic(*c.button, -c.menu.save().data().music.value_or(0));
}
void stepMusic(const Call& c) {
  if (c.button)
    c.menu.soundSettings().updateMusic(*c.button,
                                       stepValue(c.action, core::SoundMan::self().musicOn()));
}

void openPromotion(const Call& c) {
  // The click is passed on only when both the button and the mouse event are present.
  if (c.button && c.event) c.button->onClick(*c.event);  // a promotion button opens its page
}
void share(const Call& c) {
  c.menu.share().share("My favorite puzzle game!", "Like", c.menu.webPages().product);
}
void openPage(const Call& c) {
  const std::string& page = c.menu.webPages().forAction(c.action);
  // A word with no page gives an empty string, and then no page is opened.
  if (!page.empty()) fl::Lib::getURL(page);
}

const std::vector<Action>& table() {
  // find takes the first row that holds a word, so a word listed twice acts on its earlier row
  // only. "back" has no handler and only changes the screen; "tavrin" has neither a handler nor a
  // screen.
  static const std::vector<Action> rows = {
      {{core::LANGUAGES.begin(), core::LANGUAGES.end()}, setLanguage, screen::MAIN},
      {{"classic", "action", "time"}, setMode, screen::THEMES},
      {wordsOf(core::assets::THEMES), setTheme, screen::EMH},
      {{"easy", "medium", "hard"}, setDifficulty, screen::PLAY},
      {{"new", "non"}, startOrResume, screen::GAME},
      {{"continue"}, continueStored, screen::GAME},
      {{"exitwin"}, quitProgram},
      {{"today", "last7days", "last30days", "alltime"}, loadScores},
      {{"last"}, continueLast, screen::GAME},
      {{"undo"}, undo},
      {{screen::SETTINGS_MAIN}, pause, screen::SETTINGS_MAIN},
      {{screen::SETTINGS_GAME}, pause, screen::SETTINGS_GAME},
      {{"exit"}, pause, screen::EXIT},
      {{"yes"}, finish, screen::MAIN},
      {{"back"}, nullptr, screen::MAIN},
      {{"restart"}, restart, screen::GAME},
      {{"tavrin"}},  // the logo only answers with the click
      {wordsOf(core::assets::BALL_STYLES), setBallStyle},
      {{"soundmusic"}, switchBoth},
      {{"sound"}, switchSound},
      {{"sound1", "sound2", "sound3", "sound4", "sound5"}, stepSound},
      {{"music"}, switchMusic},
      {{"music1", "music2", "music3", "music4", "music5"}, stepMusic},
      {{"submit"}, submitScore},
      {{"save_main"}, saveSettings, screen::MAIN},
      {{"save_resume"}, saveAndResume, screen::GAME},
      {{"promo"}, openPromotion},
      {{"share"}, share},
      {{"more", "facebook", "twitter", "google"}, openPage},
  };
  return rows;
}

}  // namespace

// Searches the rows in order, and within each row its words; a word in no row gives nullptr.
const Action* ActionTable::find(std::string_view word) {
  const auto& rows = table();
  const auto found = std::ranges::find_if(rows, [word](const Action& row) {
    return std::ranges::find(row.words, word) != row.words.end();
  });
  return found == rows.end() ? nullptr : &*found;
}

// Lets callers walk every row in table order.
std::span<const Action> ActionTable::rows() { return table(); }

}  // namespace tavrin::menu
