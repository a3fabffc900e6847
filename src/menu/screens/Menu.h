#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/AtlasShelf.h"
#include "core/Param.h"
#include "core/Some.h"
#include "menu/screens/Data.h"
#include "menu/screens/GameControl.h"
#include "menu/screens/MenuActions.h"
#include "menu/screens/ScoreBoard.h"
#include "menu/screens/ScoreSubmission.h"
#include "menu/screens/ScreenHooks.h"
#include "menu/screens/SoundSettings.h"
#include "menu/widgets/Item.h"
#include "menu/widgets/ItemDef.h"
#include "menu/widgets/ScoreDisplay.h"
#include "menu/widgets/Text.h"
#include "online/Share.h"
#include "online/WebPages.h"
#include "platform/display/ListenerRegistration.h"

namespace tavrin::game {
struct Play;
class Save;
}  // namespace tavrin::game

namespace tavrin::online {
class PromoLoader;
}

namespace tavrin::menu {

class Button;
class GroupButton;
class Help;
class Leaderboard;
class Swiper;

// The one menu, on top of theme and board: shows one screen of the screen table at a time.
// A screen's items are built from their records, animate in, and only then take clicks; the
// next show lets them animate out, drops them and builds the next screen. Runs the maker's intro
// first.
class Menu : public core::Some {
 public:
  enum class State {
    STATE_NONE,         // the screen stands, or the next one waits to be built
    STATE_SHOW,         // the items animate in
    STATE_HIDE,         // the items animate out
    STATE_INTRO_SHOW,   // the logo pops in
    STATE_INTRO_HIDE,   // the logo has been held; the next screen is chosen
    STATE_INTRO_SAYIT,  // the logo is held while its jingle plays
  };
  using enum State;
  using Items = std::map<std::string, std::shared_ptr<Item>>;

  // How long the logo stands after popping in.
  static constexpr int INTRO_HOLD_MS = 992;

  Menu(GameControl& game, std::shared_ptr<game::Save> save);

  // The atlas every screen's pictures are cut from.
  static core::AtlasId atlas();

  // One step of the state machine; called every frame.
  int update(const core::Param& p) override;
  // Lets the current screen go and builds `name` once it is gone; the last name asked wins.
  void show(std::string_view name);

  // The current screen's item with that id, when it is a T.
  template <class T = Item>
  std::shared_ptr<T> item(const std::string& id) const {
    const auto found = items_.find(id);
    return found == items_.end() ? nullptr : std::dynamic_pointer_cast<T>(found->second);
  }
  const Items& items() const { return items_; }
  // Selects button and deselects the other buttons of its group on the current screen.
  void updateGroup(const GroupButton& button);
  // The screen last asked for: Escape acts on it.
  const std::string& currentScreen() const { return curName_; }
  State state() const { return state_; }
  // The screen asked for last has arrived and takes clicks.
  bool stands() const { return state_ == STATE_NONE && !showNext_; }
  // The screen table: every screen's records, Escape button and hook.
  const Data& screens() const { return data_; }
  GameControl& game() const { return game_; }
  game::Save& save() const { return *save_; }
  // The language of every menu text: the stored choice, the first language until there is one.
  std::string lang() const;
  // The stored game of the mode, theme and difficulty chosen, or null.
  std::shared_ptr<game::Play> storedPlay() const;
  SoundSettings& soundSettings() { return soundSettings_; }
  ScoreDisplay& scoreDisplay() { return scoreDisplay_; }
  // The leaderboard list of the last leaderboard screen built; it is no item of the screen.
  const std::shared_ptr<Leaderboard>& leaderboard() const { return lb_; }
  const online::Share& share() const { return share_; }
  const online::WebPages& webPages() const { return webPages_; }
  ScoreBoard& scoreBoard() { return scoreBoard_; }
  ScoreSubmission& scoreSubmission() { return scoreSubmission_; }

 private:
  void hide();
  void clear();
  void build(const Screen& screen);
  void runHook(ScreenHook hook);
  void updateItems(const core::Param& p);
  // A screen that stands takes typing at once: its input text gets the keyboard focus.
  void focusInput();
  void updateIntro(const core::Param& p);
  void holdIntro(const core::Param& p);
  void afterIntro();

  // The item builders; each registers its item and puts it on the display.
  void build(ItemKind kind, const ItemDef& record);
  std::shared_ptr<Button> btn(const ItemDef& data, ItemKind kind);
  std::shared_ptr<Text> sitext(const ItemDef& data);
  std::shared_ptr<Item> image(const ItemDef& data);
  std::shared_ptr<Help> help(const ItemDef& data, int n);
  std::shared_ptr<Swiper> swiper(const ItemDef& data);
  std::shared_ptr<Leaderboard> leaderboard(const ItemDef& data);
  void attach(const ItemDef& data, const std::shared_ptr<Item>& item);
  // The stored mask of the swipe hints already shown; adds the list's own bit once it is built.
  int swipeMask() const;
  void rememberSwipe(const ItemDef& data);

  Data data_;
  Items items_;
  GameControl& game_;
  std::shared_ptr<game::Save> save_;
  std::optional<std::string> showNext_;
  std::string curName_;
  State state_ = STATE_NONE;
  int timerIntro_ = INTRO_HOLD_MS;
  std::shared_ptr<Help> help_;
  std::shared_ptr<Leaderboard> lb_;
  std::shared_ptr<online::PromoLoader> promo_;  // no promotion runs in this build
  online::Share share_;
  online::WebPages webPages_ = online::WebPages::fromEnvironment();
  SoundSettings soundSettings_;
  ScoreDisplay scoreDisplay_;
  ScoreBoard scoreBoard_;
  ScoreSubmission scoreSubmission_;
  ScreenHooks hooks_;
  MenuActions actions_;
  fl::ListenerRegistration clickListener_;
  fl::ListenerRegistration keyListener_;
};

}  // namespace tavrin::menu
