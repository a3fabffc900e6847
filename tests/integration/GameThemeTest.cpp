// The controller's colour theme and sound settings, on the generated assets.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/SoundMan.h"
#include "game/themes/Red.h"
#include "support/GameRun.h"

namespace {

using testing_support::GameRun;

// Each test starts after four frames, so the game is already active, and uses the sound manager's
// single instance through a non-owning pointer. Music is stored as 1, a positive value; the volume
// test below reads that as on at volume 1, so theme changes have music to start or keep.
class GameThemeTest : public ::testing::Test {
 protected:
  GameRun g_;
  std::shared_ptr<tavrin::game::Game> game_;
  tavrin::core::SoundMan* sound_ = nullptr;

  void SetUp() override {
    g_.frames(4);
    game_ = g_.game();
    ASSERT_TRUE(game_->isActive());
    sound_ = &tavrin::core::SoundMan::self();
    game_->save()->changeSettings(tavrin::game::Save::Write::WITH_SAVE,
                                  [](auto& settings) { settings.music = 1; });
  }
};

// The default settings pick "purple", and the theme must be child 0 of the game so that every
// later child is drawn over it.
TEST_F(GameThemeTest, TheStoredThemeLiesUnderEverythingElse) {
  ASSERT_NE(game_->theme(), nullptr);
  EXPECT_EQ(game_->theme()->id(), "purple");  // the default settings
  EXPECT_EQ(game_->getChildAt(0), game_->theme());
}

// A repeated id keeps both the theme object and the music channel. A new id detaches the old theme
// (its parent is null), puts the new one at index 0, and starts that theme's music on a new
// channel.
TEST_F(GameThemeTest, TheSameIdKeepsThemeAndMusicAnotherReplacesBoth) {
  game_->createTheme("red");
  const auto red = game_->theme();
  const auto channel = sound_->musicChannel();
  ASSERT_NE(std::dynamic_pointer_cast<tavrin::game::themes::Red>(red), nullptr);
  ASSERT_NE(channel, nullptr);
  EXPECT_EQ(sound_->music(), sound_->sound("red"));

  game_->createTheme("red");
  EXPECT_EQ(game_->theme(), red);
  EXPECT_EQ(sound_->musicChannel(), channel);  // the music goes on

  game_->createTheme("cyan");
  EXPECT_EQ(game_->theme()->id(), "cyan");
  EXPECT_EQ(red->parent(), nullptr);
  EXPECT_EQ(game_->getChildAt(0), game_->theme());
  EXPECT_EQ(sound_->music(), sound_->sound("cyan"));
  EXPECT_NE(sound_->musicChannel(), channel);
}

TEST_F(GameThemeTest, TheNextGamesThemeIsMadeBackstageAndTakenWhenThatGameStarts) {
  // Stores the theme choice, asks the game to prepare the next one, then waits for child 0 to
  // report that it is backstage.
  const auto choose = [&](const char* id) {
    game_->save()->changeSettings(tavrin::game::Save::Write::WITH_SAVE,
                                  [&](auto& settings) { settings.theme = id; });
    game_->prepareGame();
    // Its atlas is read on the shelf's thread.
    for (int wait = 0; wait < 500 && !game_->getChildAt(0)->backstage(); ++wait) {
      // Each try sleeps 10 ms and runs one frame, so the other thread's finished load can reach
      // the game. After 500 tries, about five seconds, the loop gives up and the assertions below
      // fail instead of hanging.
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      g_.frames(1);
    }
  };
  const auto purple = game_->theme();
  choose("red");
  // While backstage, the new theme already sits at child 0, but theme() and the music still belong
  // to the shown purple theme.
  const auto red = std::dynamic_pointer_cast<tavrin::game::themes::Red>(game_->getChildAt(0));
  ASSERT_NE(red, nullptr);
  EXPECT_TRUE(red->backstage());
  EXPECT_EQ(game_->theme(), purple);
  EXPECT_EQ(sound_->music(), sound_->sound("purple"));

  // The player turns back and chooses another: the red one goes.
  choose("cyan");
  EXPECT_EQ(red->parent(), nullptr);
  const auto cyan = game_->getChildAt(0);
  ASSERT_EQ(std::dynamic_pointer_cast<tavrin::game::themes::Theme>(cyan)->id(), "cyan");

  // Creating the id that is waiting backstage adopts that same object: it is no longer backstage,
  // and the purple theme is detached.
  game_->createTheme("cyan");
  EXPECT_EQ(game_->theme(), cyan);
  EXPECT_FALSE(cyan->backstage());
  EXPECT_EQ(purple->parent(), nullptr);
  EXPECT_EQ(game_->getChildAt(0), cyan);
  EXPECT_EQ(sound_->music(), sound_->sound("cyan"));

  // A game of another theme than the one made for it (the last game continued) lets it go.
  choose("red");
  ASSERT_NE(game_->getChildAt(0), cyan);
  const auto unused = game_->getChildAt(0);
  game_->createTheme("green");
  EXPECT_EQ(unused->parent(), nullptr);
  EXPECT_EQ(game_->getChildAt(0), game_->theme());
}

// "mauve" names no theme, so it resolves to purple, which replaces red.
TEST_F(GameThemeTest, AnIdWithoutAThemeFallsBackToPurple) {
  game_->createTheme("red");
  game_->createTheme("mauve");
  ASSERT_NE(game_->theme(), nullptr);
  EXPECT_EQ(game_->theme()->id(), "purple");
  EXPECT_EQ(game_->getChildAt(0), game_->theme());
  const auto purple = game_->theme();
  game_->createTheme("");  // resolves to the theme already shown: kept
  EXPECT_EQ(game_->theme(), purple);
}

TEST_F(GameThemeTest, ThemesAnimateInTheRunningGame) {
  game_->createTheme("green");
  auto leaves = std::dynamic_pointer_cast<tavrin::core::SomeAnim>(game_->theme()->getChildAt(4));
  ASSERT_NE(leaves, nullptr);
  // Thirteen frames of 33 ms run the green theme's leaves animation through the game's own frame
  // loop.
  g_.frames(13);  // 429 ms
  EXPECT_EQ(leaves->curFrame(), 1);
}

// Sound and music as stored (nullopt when absent), with the on state and volume the sound manager
// must report after initSounds.
struct SoundSetting {
  std::optional<double> sound;
  std::optional<double> music;
  bool soundOn;
  double soundVolume;
  bool musicOn;
  double musicVolume;
};

// The sign of a stored value gives the switch and its size gives the volume: -0.4 means off at
// 0.4, and 0 means off at volume 0. An absent value means off at volume 0.
TEST_F(GameThemeTest, TheSignOfAStoredVolumeSwitchesItsSizeSetsTheVolume) {
  const SoundSetting cases[] = {{-0.4, 0.6, false, 0.4, true, 0.6},
                                {1, -1, true, 1, false, 1},
                                {0, 0.2, false, 0, true, 0.2},
                                {std::nullopt, std::nullopt, false, 0, false, 0}};
  // Each case writes both settings and then calls initSounds, which applies them to the sound
  // manager. All eight named sounds must also be loaded.
  for (const auto& c : cases) {
    game_->save()->changeSettings(tavrin::game::Save::Write::WITH_SAVE,
                                  [&](auto& settings) { settings.sound = c.sound; });
    game_->save()->changeSettings(tavrin::game::Save::Write::WITH_SAVE,
                                  [&](auto& settings) { settings.music = c.music; });
    game_->initSounds();
    EXPECT_EQ(sound_->soundOn(), c.soundOn);
    EXPECT_DOUBLE_EQ(sound_->soundVol(), c.soundVolume);
    EXPECT_EQ(sound_->musicOn(), c.musicOn);
    EXPECT_DOUBLE_EQ(sound_->musicVol(), c.musicVolume);
  }
  for (const char* name :
       {"click", "select", "move", "nomove", "line", "levelup", "end", "tavrin"}) {
    EXPECT_TRUE(sound_->sound(name) != nullptr) << name;
  }
}

}  // namespace
