#include "app/Game.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "core/AssetNames.h"
#include "core/AtlasCheck.h"
#include "core/Config.h"
#include "core/FontMan.h"
#include "core/Languages.h"
#include "core/Tools.h"
#include "game/themes/ThemeFactory.h"
#include "menu/screens/Menu.h"
#include "menu/screens/ScreenName.h"
#include "online/OnlineDevice.h"
#include "online/ScoreEntry.h"
#include "platform/window/Assets.h"
#include "platform/window/Lib.h"
#include "platform/window/RunReport.h"

namespace tavrin::game {

using core::Config;

std::shared_ptr<Game> Game::create() {
  std::shared_ptr<Game> game(new Game());
  game->construct();
  return game;
}

Game::Game() = default;

Game::~Game() {
  if (initTimer_) initTimer_->stop();
}

void Game::construct() {
  core::Tools::init();
  core::Tools::seed(std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
  Config::init();
  preload_ = std::make_shared<core::PreloadCpp>(Config::SCALEX, Config::SCALEY);
  addChild(preload_);
  std::weak_ptr<Game> self = std::static_pointer_cast<Game>(shared_from_this());
  save_ = Save::create();
  save_->onFailure([self](const std::string& file, std::error_code why) {
    if (auto game = self.lock()) game->onSaveFailed(file, why);
  });
  // The first screen's atlases are read while the loading picture stands, so that the frame
  // which shows it only makes their bitmaps.
  libraryLoaded_ = fl::Assets::loadLibrary(Config::IMGPATH, {});
  if (libraryLoaded_) {
    core::AtlasShelf::shared().prepare(menu::Menu::atlas());
    core::AtlasShelf::shared().prepare(
        themes::Theme::atlasOf(themes::ThemeFactory::resolve(save_->data().theme.value_or(""))));
  }
  initTimer_ = fl::Timer::delay(
      [self] {
        if (auto game = self.lock()) game->init();
      },
      INIT_DELAY_MS);
  // Closing the window is a way out from the first frame on.
  if (auto* stage = fl::Lib::current().stage()) {
    listenedStage_ = std::static_pointer_cast<fl::Stage>(stage->shared_from_this());
    exitListener_ =
        stage->addEventListener(fl::Event::EXITING, this, [this](fl::Event&) { onExit(); });
  }
}

void Game::init() {
  core::FontMan::init();
  param_ = std::make_shared<core::Param>();
  std::weak_ptr<Game> self = std::static_pointer_cast<Game>(shared_from_this());
  userData_ = std::make_shared<online::UserData>();
  // No language is chosen this early: the service hears the first.
  userData_->geoIP(std::string(core::FIRST_LANGUAGE),
                   [self](const std::optional<online::ServiceReply>& reply) {
                     if (auto game = self.lock()) game->onGeoIP(reply);
                   });
  setMouseEnabled(false);
  if (libraryLoaded_) onSwfLoaded();
}

void Game::onSwfLoaded() {
  // A damaged atlas ends the game here, on the loading picture, and not when its screen comes.
  core::AtlasCheck::all();
  fl::RunReport::noteReady();
  // Gone before the first screen is built, since its picture and texture are a full screen
  // each; nothing is drawn before the menu stands in its place.
  removeChild(preload_);
  preload_.reset();
  initSounds();
  createTheme(save_->data().theme.value_or(""));
  menu_ = std::make_shared<menu::Menu>(*this, save_);
  addChild(menu_);
  if (auto stage = listenedStage_.lock()) {
    focusOutListener_ =
        stage->addEventListener(fl::Event::FOCUS_OUT, this, [this](fl::Event&) { onPause(); });
    focusInListener_ =
        stage->addEventListener(fl::Event::FOCUS_IN, this, [this](fl::Event&) { onResume(); });
  }
  setActive(true);
  restartClock();
}

void Game::initSounds() {
  sndMan_ = &core::SoundMan::self();
  // The stored settings hold the levels; a store gone with its game leaves both off.
  const std::weak_ptr<Save> settings = save_;
  const auto level = [settings](std::optional<double> SaveData::*channel) {
    return [settings, channel] {
      const auto save = settings.lock();
      return save ? (save->data().*channel).value_or(0) : 0.0;
    };
  };
  sndMan_->follow(level(&SaveData::sound), level(&SaveData::music));
  for (const char* name : core::assets::SOUNDS) {
    sndMan_->load(core::assets::soundFile(name), core::assets::SOUND_FOLDER);
  }
}

void Game::update() {
  if (deact_ != 0) return;
  now_ = std::int64_t(fl::Lib::getTimer());
  tick_ = now_ - past_;
  past_ = now_;
  fl::Sprite& root = fl::Lib::current();
  param_->init(int(tick_), root.mouseX(), root.mouseY());
  if (theme_) theme_->update(*param_);
  makeNextTheme();
  if (state_ == STATE_PLAY && board_) {
    if (board_->update(*param_) == Board::Outcome::GOES_ON) {
      menu_->scoreDisplay().updateScore(*param_, *board_);
    } else {
      sndMan_->playSound(core::assets::sound::END);
      pause(PAUSE_DROP);
      // The count-up may still be short of the final score: the end shows the board's own.
      menu_->scoreDisplay().settle(board_->score());
      menu_->show(menu::screen::THE_END);
    }
  } else if (board_) {
    // A paused or finished game goes on fading out.
    board_->update(*param_);
  }
  menu_->update(*param_);
}

void Game::createTheme(const std::string& requested) {
  // An id without a theme gets the default one, so that a board always finds its bottle.
  const std::string id = themes::ThemeFactory::resolve(requested);
  if (theme_ && theme_->id() == id) return;
  if (theme_) {
    sndMan_->stopMusic();
    removeChild(theme_);
    // Gone before one is made here: the two never take memory at once.
    theme_ = nullptr;
  }
  if (nextTheme_ && nextTheme_->id() == id) {
    // Its scenery was scaled to the screen backstage, over the frames before this one.
    theme_ = std::exchange(nextTheme_, nullptr);
    theme_->setBackstage(false);
  } else {
    // What was read or made for another theme goes first.
    if (preparedTheme_ != id) dropNextTheme();
    theme_ = themes::ThemeFactory::create(id);
    if (theme_) addChildAt(theme_, 0);
  }
  preparedTheme_.clear();
  if (theme_) sndMan_->load(theme_->music(), core::assets::MUSIC_FOLDER);
  restartMusic();
}

void Game::makeNextTheme() {
  if (preparedTheme_.empty() || nextTheme_) return;
  if (!core::AtlasShelf::shared().ready(themes::Theme::atlasOf(preparedTheme_))) return;
  nextTheme_ = themes::ThemeFactory::create(preparedTheme_);
  if (!nextTheme_) return;
  nextTheme_->setBackstage(true);
  addChildAt(nextTheme_, 0);
}

void Game::dropNextTheme() {
  if (nextTheme_) {
    removeChild(nextTheme_);
    nextTheme_ = nullptr;
  } else if (!preparedTheme_.empty()) {
    core::AtlasShelf::shared().drop(themes::Theme::atlasOf(preparedTheme_));
  }
  preparedTheme_.clear();
}

void Game::prepareGame() {
  const std::string id = themes::ThemeFactory::resolve(save_->data().theme.value_or(""));
  auto& shelf = core::AtlasShelf::shared();
  if (preparedTheme_ != id) {
    // The player turned back and chose another: the one read for nothing goes.
    dropNextTheme();
    if (!theme_ || theme_->id() != id) {
      shelf.prepare(themes::Theme::atlasOf(id));
      preparedTheme_ = id;
    }
  }
  if (!board_) shelf.prepare(Board::atlas());
}

void Game::restartMusic() { sndMan_->playMusic(core::SoundMan::MUSIC_LOOPS); }

void Game::restartClock() { past_ = now_ = std::int64_t(fl::Lib::getTimer()); }

void Game::onSaveFailed(const std::string& file, std::error_code why) {
  if (saveFailure_.tell(save_->data().lang.value_or(""), file, why)) restartClock();
}

void Game::setActive(bool active) {
  deact_ = active ? 0 : 1;
  if (activityChanged_) activityChanged_();
}

void Game::onPause() {
  setActive(false);
  if (sndMan_ != nullptr) sndMan_->stopMusic();
  if (state_ == STATE_PLAY) {
    // Stored as it stands: the board stays shown for the player's return.
    if (board_ && theme_) {
      storeBoard(true);
    } else {
      save_->save();
    }
    state_ = STATE_PAUSE_TEMP;
  }
}

void Game::onResume() {
  now_ = std::int64_t(fl::Lib::getTimer());
  tick_ = now_ - past_;
  past_ = now_;
  restartMusic();
  setActive(true);
  if (state_ == STATE_PAUSE_TEMP) state_ = STATE_PLAY;
}

// --- Starting, pausing and ending games ---

void Game::start(Continue how) {
  if (board_) {
    board_->show();
    return;
  }
  const std::string theme = save_->data().theme.value_or("");
  const int mode = toNumber(mode_);
  const auto stored =
      how == CONTINUE_LAST ? save_->getLastPlay() : save_->getPlay(mode, theme, hard_);
  // A new game, even of a combination with a stored game, starts afresh: its drain too.
  Play play = stored && how != CONTINUE_NONE ? *stored : Play::newGame(mode, theme, hard_);
  play.bestScore =
      std::max({play.bestScore, stored ? stored->bestScore : 0, save_->bestScore(play.key())});
  if (stored && how == CONTINUE_LAST) adoptCombination(play);
  createTheme(play.theme);
  if (!theme_) return;
  board_ = Board::create(play, theme_->bottle(), save_->data().balls.value_or("balls"));
  addBelowMenu(board_);
}

void Game::pause(Pause how) {
  if (board_ && theme_) {
    board_->hide();
    storeBoard(how == PAUSE_KEEP);
  }
  state_ = STATE_PAUSE;
}

void Game::restart() {
  finish();
  start(CONTINUE_NONE);
}

void Game::finish() {
  if (!board_) return;
  if (state_ != STATE_PAUSE) pause(PAUSE_KEEP);
  removeChild(board_);
  board_ = nullptr;
}

void Game::mode(std::string_view name) {
  if (name == "classic") mode_ = GameMode::MODE_CLASSIC;
  if (name == "action") mode_ = GameMode::MODE_ACTION;
  if (name == "time") mode_ = GameMode::MODE_TIME;
}

void Game::hard(std::string_view name) {
  if (name == "easy") hard_ = 4;
  if (name == "medium") hard_ = 5;
  if (name == "hard") hard_ = 6;
}

void Game::storeBoard(bool keep) {
  const auto play = board_->getPlay(theme_->id());
  save_->raiseBest(play->key(), play->bestScore);
  if (keep) {
    save_->setPlay(play);
  } else {
    save_->delPlay(play->mode, play->theme, play->hard);
  }
  save_->save();
}

void Game::adoptCombination(const Play& play) {
  mode_ = toGameMode(play.mode);
  hard_ = play.hard;
  save_->changeSettings(Save::Write::NOW,
                        [&play](SaveData& settings) { settings.theme = play.theme; });
}

void Game::addBelowMenu(const std::shared_ptr<fl::DisplayObject>& child) {
  if (menu_) {
    addChildAt(child, getChildIndex(menu_.get()));
  } else {
    addChild(child);
  }
}

// --- End of starting, pausing and ending games ---

void Game::onExit() {
  if (state_ == STATE_PLAY) onPause();
  if (save_) save_->save();
}

// The user-data service.

void Game::loadScores(online::ScoreQuery query, online::UserData::Callback callback) {
  query.id = leaderboardId();
  userData_->listScore(query, std::move(callback));
}

void Game::submitScore(const std::string& name, int score, online::UserData::Callback callback) {
  const online::ScoreEntry entry{leaderboardId(), name, score, save_->data().country,
                                 online::OnlineDevice::DEVICEID};
  userData_->submitScore(entry, std::move(callback));
}

void Game::onGeoIP(const std::optional<online::ServiceReply>& reply) {
  if (!reply || reply->data().size() != 2) return;
  const std::string code = core::Tools::lowerAscii(reply->data());
  // Whole codes only: COUNTRIES is two letters and a comma, again and again.
  bool listed = false;
  for (std::size_t at = 0; at < COUNTRIES.size() && !listed; at += 3) {
    listed = COUNTRIES.substr(at, 2) == code;
  }
  if (!listed) return;
  save_->changeSettings(Save::Write::NOW, [&code](SaveData& settings) { settings.country = code; });
}

std::string Game::leaderboardId() const {
  return Play::key(toNumber(mode_), save_->data().theme.value_or("null"), hard_);
}

}  // namespace tavrin::game
