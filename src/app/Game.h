#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/SaveFailureNotice.h"
#include "core/Param.h"
#include "core/PreloadCpp.h"
#include "core/SoundMan.h"
#include "game/board/Board.h"
#include "game/rules/GameMode.h"
#include "game/store/Save.h"
#include "game/themes/Theme.h"
#include "menu/screens/GameControl.h"
#include "online/ScoreQuery.h"
#include "online/UserData.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/window/Timer.h"

namespace tavrin::menu {
class Menu;
}

namespace tavrin::game {

// The controller of the whole program once the window exists: brings it up in a fixed order,
// measures the frame clock, updates theme, board and menu, and suspends everything while the
// window has lost the focus.
class Game : public fl::Sprite, public menu::GameControl {
 public:
  using PlayState = menu::PlayState;
  using enum menu::PlayState;
  using enum Continue;
  using enum Pause;

  // How long the loading picture stands before the heavy start-up work begins.
  static constexpr int INIT_DELAY_MS = 100;

  // Made through create(): the timer needs the shared object.
  static std::shared_ptr<Game> create();
  ~Game() override;

  void init();
  void onSwfLoaded();
  void initSounds();
  void update();
  void createTheme(const std::string& id);
  void onPause();
  void onResume();
  // --- Starting, pausing and ending games (the menu's calls) ---
  // Shows a paused board again, or builds the board of the game that how names. Every game
  // starts with its combination's best score; the last game (CONTINUE_LAST) also becomes the
  // chosen combination, theme included.
  void start(Continue how) override;
  void pause(Pause how) override;
  void restart() override;
  void finish() override;
  void prepareGame() override;
  void mode(std::string_view name) override;
  void hard(std::string_view name) override;

  // The user-data service: leaderboards, score submissions and the player's country.
  static constexpr std::string_view COUNTRIES =
      "ae,ar,at,au,be,bg,br,by,ca,ch,cl,cn,co,cz,de,dk,dz,ec,ee,eg,es,fi,fr,gb,gr,hk,hr,hu,id,ie,"
      "il,in,ir,it,jp,ke,kr,kz,lt,lv,ma,md,mx,my,ng,nl,no,nz,pe,ph,pk,pl,pt,ro,ru,sa,sd,se,si,sk,"
      "sy,th,tn,tr,tw,ua,us,uz,ve,vn,za";
  // Asks for the leaderboard of the combination chosen in the menu.
  void loadScores(online::ScoreQuery query, online::UserData::Callback callback) override;
  // Sends a score to the leaderboard of the combination chosen in the menu.
  void submitScore(const std::string& name, int score,
                   online::UserData::Callback callback) override;
  // The country reply: taken only when it is one of COUNTRIES, in any case.
  void onGeoIP(const std::optional<online::ServiceReply>& reply);
  // The mode, the saved theme and the difficulty chosen in the menu, as a PlayKey.
  std::string leaderboardId() const;
  const std::shared_ptr<online::UserData>& userData() const { return userData_; }

  // The play state; the menu sets STATE_PLAY when it shows the game screen.
  PlayState state() const { return state_; }
  void setState(PlayState state) override { state_ = state; }
  // The mode and difficulty of the next game.
  GameMode mode() const override { return mode_; }
  int hard() const override { return hard_; }
  // Whether frames run: not before the image library has loaded, nor while the focus is lost.
  bool isActive() const { return deact_ == 0; }
  // Called each time isActive changes.
  void onActivityChange(std::function<void()> changed) { activityChanged_ = std::move(changed); }
  // Milliseconds between the last two frames.
  std::int64_t tick() const { return tick_; }
  // The clock reading of the last frame, or of the moment frames started or resumed.
  std::int64_t past() const { return past_; }
  const std::shared_ptr<core::Param>& param() const { return param_; }
  const std::shared_ptr<themes::Theme>& theme() const { return theme_; }
  const std::shared_ptr<Board>& board() const override { return board_; }
  const std::shared_ptr<Save>& save() const { return save_; }
  const std::shared_ptr<core::PreloadCpp>& preload() const { return preload_; }
  const std::shared_ptr<menu::Menu>& menu() const { return menu_; }

 private:
  Game();
  void construct();
  // Every way out of the program: a running game is stored as on focus loss, and the store is
  // written.
  void onExit();
  void restartMusic();
  // Once its atlas is read, the next game's theme is made backstage: its scenery is scaled to the
  // screen over the frames before that game shows it, not all in the frame it starts.
  void makeNextTheme();
  // Lets go of the next game's theme, read or made: the player chose another.
  void dropNextTheme();
  // The first failed save of the run is told in a box, which may stand for long: the frame
  // after it steps on from its end, as after a focus loss.
  void onSaveFailed(const std::string& file, std::error_code why);
  // The next frame's step starts now.
  void restartClock();
  void setActive(bool active);

  // --- Starting, pausing and ending games ---
  // Snapshots the board's game, raises its combination's best score, stores the game (keep) or
  // deletes it, and writes the store.
  void storeBoard(bool keep);
  // The combination of a continued game becomes the chosen one.
  void adoptCombination(const Play& play);
  // The theme lies at 0, the menu on top of everything, and boards directly below the menu.
  void addBelowMenu(const std::shared_ptr<fl::DisplayObject>& child);

  PlayState state_ = PlayState::STATE_PAUSE;
  int hard_ = 4;
  GameMode mode_ = GameMode::MODE_CLASSIC;
  std::int64_t now_ = 0;
  std::int64_t past_ = 0;
  std::int64_t tick_ = 0;
  std::shared_ptr<core::Param> param_;
  int deact_ = 1;
  std::function<void()> activityChanged_;
  std::shared_ptr<themes::Theme> theme_;
  // The theme whose atlas is being read for the next game, if any, and that theme once made.
  std::string preparedTheme_;
  std::shared_ptr<themes::Theme> nextTheme_;
  // Whether the image library's description was read: without it the loading picture stays.
  bool libraryLoaded_ = false;
  core::SoundMan* sndMan_ = nullptr;
  std::shared_ptr<Board> board_;
  std::shared_ptr<menu::Menu> menu_;  // none until the image library has loaded
  std::shared_ptr<Save> save_;
  SaveFailureNotice saveFailure_;
  std::shared_ptr<core::PreloadCpp> preload_;
  std::shared_ptr<online::UserData> userData_;
  std::weak_ptr<fl::Stage> listenedStage_;
  std::shared_ptr<fl::Timer> initTimer_;
  fl::ListenerRegistration exitListener_;
  fl::ListenerRegistration focusOutListener_;
  fl::ListenerRegistration focusInListener_;
};

}  // namespace tavrin::game
