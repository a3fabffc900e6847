/*
 * Brings the program up in stages: construct runs at once, init after a short timer, onSwfLoaded
 * once the image library has loaded. update runs only while _deact is 0, which happens only after
 * that last stage has made the sounds, theme and menu. Focus loss sets _deact and stores a running
 * game; focus return restarts the frame clock. Starting, pausing and finishing games move the
 * board in and out of the display list and keep the save in step.
 */
#include "game/Game.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "core/AssetNames.h"
#include "core/Config.h"
#include "core/Globals.h"
#include "core/Tools.h"
#include "game/ScoreEntry.h"
#include "game/themes/ThemeFactory.h"
#include "menu/FontMan.h"
#include "menu/Menu.h"
#include "platform/Assets.h"
#include "platform/Lib.h"

namespace tavrin::game {

using core::Config;

using core::Globals;

std::shared_ptr<Game> Game::create() {
  // Two steps, since shared_from_this cannot be used inside the constructor.
  std::shared_ptr<Game> game(new Game());
  game->construct();
  return game;
}

Game::Game() = default;

Game::~Game() {
  if (_initTimer) _initTimer->stop();
}

void Game::construct() {
  // The registry is emptied before the game registers itself in it.
  Globals::init();
  Globals::set("game", std::static_pointer_cast<Game>(shared_from_this()));
  core::Tools::init();
  core::Tools::seed(std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
  Config::init();
  // Config::init has to run first, since the loading screen is scaled by its values.
  _preload = std::make_shared<core::PreloadCpp>(Config::SCALEX, Config::SCALEY);
  addChild(_preload);
  std::weak_ptr<Game> self = std::static_pointer_cast<Game>(shared_from_this());
  // The timer holds only a weak reference, so a Game destroyed before it fires is not called.
  _initTimer = fl::Timer::delay(
      [self] {
        if (auto game = self.lock()) game->init();
      },
      INIT_DELAY_MS);
  // Closing the window is a way out from the first frame on.
  if (auto* stage = fl::Lib::current().stage()) {
    _listenedStage = std::static_pointer_cast<fl::Stage>(stage->shared_from_this());
    _exitListener =
        stage->addEventListener(fl::Event::EXITING, this, [this](fl::Event&) { onExit(); });
  }
}

void Game::init() {
  menu::FontMan::init();
  _param = std::make_shared<core::Param>();
  _save = Save::create();
  std::weak_ptr<Game> self = std::static_pointer_cast<Game>(shared_from_this());
  _userData = std::make_shared<UserData>();
  Globals::set("userData", _userData);
  // The menu's language is still its first, English, this early.
  _userData->geoIP(menu::Menu::LANG, [self](const std::optional<std::string>& reply) {
    if (auto game = self.lock()) game->onGeoIP(reply);
  });
  setMouseEnabled(false);
  // The weak self keeps the asset loader from calling a destroyed Game.
  fl::Assets::loadLibrary(Config::IMGPATH, [self] {
    if (auto game = self.lock()) game->onSwfLoaded();
  });
}

void Game::onSwfLoaded() {
  // Gone before the atlases are decoded, since its picture and texture are a full screen each;
  // nothing is drawn before the menu stands in its place.
  removeChild(_preload);
  _preload.reset();
  // Sounds come before the theme, since createTheme stops and starts music through _sndMan.
  initSounds();
  createTheme(_save->_data.theme.value_or(""));
  _menu = std::make_shared<menu::Menu>(*this, _save);
  addChild(_menu);
  // The focus listeners are added only now, so pausing and resuming never run before the save and
  // the sound manager exist.
  if (auto stage = _listenedStage.lock()) {
    _focusOutListener =
        stage->addEventListener(fl::Event::FOCUS_OUT, this, [this](fl::Event&) { onPause(); });
    _focusInListener =
        stage->addEventListener(fl::Event::FOCUS_IN, this, [this](fl::Event&) { onResume(); });
  }
  _deact = 0;
  // Setting _past here keeps the first tick from counting the whole start-up.
  _past = _now = std::int64_t(fl::Lib::getTimer());
}

void Game::initSounds() {
  _sndMan = &core::SoundMan::self();
  const double sound = _save->_data.sound.value_or(0);
  const double music = _save->_data.music.value_or(0);
  // The sign of a saved level is its switch and its size the volume; a level that was never saved
  // counts as 0, which is off.
  _sndMan->_soundOnOff = sound > 0 ? 1 : -1;
  _sndMan->_musicOnOff = music > 0 ? 1 : -1;
  _sndMan->setSoundVol(core::Tools::absFloat(sound));
  _sndMan->setMusicVol(core::Tools::absFloat(music));
  for (const char* name : core::assets::SOUNDS) {
    _sndMan->load(core::assets::soundFile(name), core::assets::SOUND_FOLDER);
  }
}

void Game::update() {
  if (_deact != 0) return;
  _now = std::int64_t(fl::Lib::getTimer());
  // The step is the time since the last frame: with _past 1000 and _now 1016 the tick is 16.
  _tick = _now - _past;
  _past = _now;
  fl::Sprite& root = fl::Lib::current();
  _param->init(int(_tick), root.mouseX(), root.mouseY());
  if (_theme) _theme->update(*_param);
  if (_state == Globals::STATE_PLAY && _board) {
    if (_board->update(*_param) == Board::Outcome::kGoesOn) {
      _menu->scoreDisplay().updateScore(*_param, *_board);
    } else {
      _sndMan->playSound(core::assets::sound::END);
      pause(0);
      // The count-up may still be short of the final score: the end shows the board's own.
      _menu->scoreDisplay().settle(_board->score());
      _menu->show("theend");
    }
  } else if (_board) {
    // A paused or finished game goes on fading out.
    _board->update(*_param);
  }
  _menu->update(*_param);
}

void Game::createTheme(const std::string& requested) {
  // An id without a theme gets the default one, so that a board always finds its bottle.
  const std::string id = themes::ThemeFactory::resolve(requested);
  // The same theme again changes nothing, so its music is not restarted.
  if (_theme && _theme->_id == id) return;
  if (_theme) {
    _sndMan->stopMusic();
    removeChild(_theme);
  }
  _theme = themes::ThemeFactory::create(id, *_sndMan);
  restartMusic();
  // Index 0 puts the theme beneath the board and the menu.
  if (_theme) addChildAt(_theme, 0);
}

void Game::restartMusic() { _sndMan->playMusic(core::SoundMan::MUSIC_LOOPS); }

void Game::onPause() {
  // Setting _deact freezes update until onResume.
  _deact = 1;
  if (_sndMan != nullptr) _sndMan->stopMusic();
  if (_state == Globals::STATE_PLAY) {
    // Stored as it stands: the board stays shown for the player's return.
    if (_board && _theme) {
      storeBoard(true);
    } else {
      _save->save();
    }
    // Only a game that was being played is marked for onResume to bring back.
    _state = Globals::STATE_PAUSE_TEMP;
  }
}

void Game::onResume() {
  _now = std::int64_t(fl::Lib::getTimer());
  _tick = _now - _past;
  // _past is moved up so the time away is not one huge tick: five seconds away would otherwise
  // give a tick of 5000.
  _past = _now;
  restartMusic();
  _deact = 0;
  if (_state == Globals::STATE_PAUSE_TEMP) _state = Globals::STATE_PLAY;
}

// --- Starting, pausing and ending games ---

void Game::start(Continue how) {
  if (_board) {
    _board->show();
    return;
  }
  const std::string theme = _save->_data.theme.value_or("");
  const int mode = toNumber(_mode);
  const auto stored =
      how == CONTINUE_LAST ? _save->getLastPlay() : _save->getPlay(mode, theme, _hard);
  // A new game, even of a combination with a stored game, starts afresh: its drain too.
  Play play = stored && how != CONTINUE_NONE ? *stored : Play::newGame(mode, theme, _hard);
  // The best score is the highest of the built play, the stored one and the save's record for the
  // combination.
  play.bestScore =
      std::max({play.bestScore, stored ? stored->bestScore : 0, _save->bestScore(play.key())});
  // Resuming the last game takes over its mode, difficulty and theme, so the settings match the
  // board.
  if (stored && how == CONTINUE_LAST) adoptCombination(play);
  createTheme(play.theme);
  if (!_theme) return;
  _board = Board::create(play, *_theme, _save->_data.balls.value_or("balls"));
  addBelowMenu(_board);
}

void Game::pause(int how) {
  if (_board && _theme) {
    _board->hide();
    // Only 1 keeps the game; the end of a game passes 0, so the finished play is deleted.
    storeBoard(how == 1);
  }
  _state = Globals::STATE_PAUSE;
}

void Game::restart() {
  finish();
  start();
}

void Game::finish() {
  if (!_board) return;
  // An ended game is already paused and deleted, so finish does not store it again.
  if (_state != Globals::STATE_PAUSE) pause();
  removeChild(_board);
  _board = nullptr;
}

void Game::mode(std::string_view name) {
  // An unknown name leaves the mode as it was.
  if (name == "classic") _mode = GameMode::MODE_CLASSIC;
  if (name == "action") _mode = GameMode::MODE_ACTION;
  if (name == "time") _mode = GameMode::MODE_TIME;
}

void Game::hard(std::string_view name) {
  // Easy is 4, medium 5 and hard 6; any other name keeps the value.
  if (name == "easy") _hard = 4;
  if (name == "medium") _hard = 5;
  if (name == "hard") _hard = 6;
}

void Game::storeBoard(bool keep) {
  const auto play = _board->getPlay(_theme->_id);
  // The best score is raised whether the game is kept or deleted, and the save is written each
  // time.
  _save->raiseBest(play->key(), play->bestScore);
  if (keep) {
    _save->setPlay(play);
  } else {
    _save->delPlay(play->mode, play->theme, play->hard);
  }
  _save->save();
}

void Game::adoptCombination(const Play& play) {
  _mode = toGameMode(play.mode);
  _hard = play.hard;
  _save->changeSettings([&play](SaveData& settings) { settings.theme = play.theme; });
}

void Game::addBelowMenu(const std::shared_ptr<fl::DisplayObject>& child) {
  if (_menu) {
    // Inserting at the menu's index pushes the menu up one place, so it stays on top.
    addChildAt(child, getChildIndex(_menu.get()));
  } else {
    addChild(child);
  }
}

// --- End of starting, pausing and ending games ---

void Game::onExit() {
  // A running game is stored as on focus loss before the save is written.
  if (_state == Globals::STATE_PLAY) onPause();
  if (_save) _save->save();
}

// The user-data service.

void Game::loadScores(ScoreQuery query, UserData::Callback callback) {
  // The query's id is always replaced by the current combination's.
  query.id = leaderboardId();
  _userData->listScore(query, std::move(callback));
}

void Game::submitScore(const std::string& name, int score, UserData::Callback callback) {
  const ScoreEntry entry{leaderboardId(), name, score, _save->_data.country, DEVICEID};
  _userData->submitScore(entry, std::move(callback));
}

void Game::onGeoIP(const std::optional<std::string>& reply) {
  // Only a two-character reply can be a country code.
  if (!reply || reply->size() != 2) return;
  const std::string code = core::Tools::lowerAscii(*reply);
  // Whole codes only: COUNTRIES is two letters and a comma, again and again.
  bool listed = false;
  // Only every third position is compared, so a reply that spans a comma never matches.
  for (std::size_t at = 0; at < COUNTRIES.size() && !listed; at += 3) {
    listed = COUNTRIES.substr(at, 2) == code;
  }
  if (!listed) return;
  _save->changeSettings([&code](SaveData& settings) { settings.country = code; });
}

std::string Game::leaderboardId() const {
  // An unset theme is named "null" here.
  return Play::key(toNumber(_mode), _save->_data.theme.value_or("null"), _hard);
}

}  // namespace tavrin::game
