#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Param.h"
#include "core/PreloadCpp.h"
#include "core/SoundMan.h"
#include "game/board/Board.h"
#include "game/store/Save.h"
#include "game/themes/Theme.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"
#include "platform/Timer.h"

namespace tavrin::game {

// The controller of the whole program once the window exists: brings it up in a fixed order,
// measures the frame clock, updates theme, board and menu, and suspends everything while the
// window has lost the focus.
class Game : public fl::Sprite {
 public:
  static constexpr int VERSION = 100;
  static constexpr const char* DEVICE = "win_pelmor";
  static constexpr int DEVICEID = 7;
  static constexpr int CONTINUE_NONE = 0;
  static constexpr int CONTINUE_OLD = 1;
  static constexpr int CONTINUE_LAST = 2;
  // How long the loading picture stands before the heavy start-up work begins.
  static constexpr int INIT_DELAY_MS = 100;

  // Made through create(): the registry and the timer need the shared object.
  static std::shared_ptr<Game> create();
  ~Game() override;

  void init();
  void onSwfLoaded();
  void initSounds();
  void update();
  void createTheme(const std::string& id);
  void onPause();
  void onResume();
  // Shows a paused board again, or builds the board of a new game (CONTINUE_NONE), of the
  // stored game of the chosen combination (CONTINUE_OLD) or of the game stored last
  // (CONTINUE_LAST).
  void start(int how = CONTINUE_NONE);
  // Fades the board out and stores its game (1) or deletes it (any other value); play stops.
  void pause(int how = 1);

  int _state = 0;
  int _hard = 4;
  int _mode = 1;
  std::int64_t _now = 0;
  std::int64_t _past = 0;
  std::int64_t _tick = 0;
  std::shared_ptr<core::Param> _param;
  int _deact = 1;
  std::shared_ptr<themes::Theme> _theme;
  core::SoundMan* _sndMan = nullptr;
  std::shared_ptr<Board> _board;
  std::shared_ptr<Save> _save;
  std::shared_ptr<core::PreloadCpp> _preload;

 private:
  Game();
  void construct();
  // Every way out of the program: a running game is stored as on focus loss, and the store is
  // written.
  void onExit();
  void restartMusic();

  std::weak_ptr<fl::Stage> _listenedStage;
  std::shared_ptr<fl::Timer> _initTimer;
  fl::ListenerRegistration _exitListener;
  fl::ListenerRegistration _focusOutListener;
  fl::ListenerRegistration _focusInListener;
};

}  // namespace tavrin::game
