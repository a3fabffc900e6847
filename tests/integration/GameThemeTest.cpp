// The controller's colour theme and sound settings, on the generated assets.
#include <gtest/gtest.h>

#include "core/SoundMan.h"
#include "game/themes/Red.h"
#include "support/GameRun.h"

namespace {

using testing_support::GameRun;

class GameThemeTest : public ::testing::Test {
 protected:
  GameRun g;
  std::shared_ptr<tavrin::game::Game> game;
  tavrin::core::SoundMan* sound = nullptr;

  void SetUp() override {
    g.frames(4);
    game = g.game();
    ASSERT_TRUE(game->isActive());
    sound = &tavrin::core::SoundMan::self();
    game->save()->changeSettings(tavrin::game::Save::Write::WITH_SAVE,
                                 [](auto& settings) { settings.music = 1; });
  }
};

TEST_F(GameThemeTest, TheStoredThemeLiesUnderEverythingElse) {
  ASSERT_NE(game->theme(), nullptr);
  EXPECT_EQ(game->theme()->id(), "purple");  // the default settings
  EXPECT_EQ(game->getChildAt(0), game->theme());
}

TEST_F(GameThemeTest, TheSameIdKeepsThemeAndMusicAnotherReplacesBoth) {
  game->createTheme("red");
  const auto red = game->theme();
  const auto channel = sound->musicChannel();
  ASSERT_NE(std::dynamic_pointer_cast<tavrin::game::themes::Red>(red), nullptr);
  ASSERT_NE(channel, nullptr);
  EXPECT_EQ(sound->music(), sound->sound("red"));

  game->createTheme("red");
  EXPECT_EQ(game->theme(), red);
  EXPECT_EQ(sound->musicChannel(), channel);  // the music goes on

  game->createTheme("cyan");
  EXPECT_EQ(game->theme()->id(), "cyan");
  EXPECT_EQ(red->parent(), nullptr);
  EXPECT_EQ(game->getChildAt(0), game->theme());
  EXPECT_EQ(sound->music(), sound->sound("cyan"));
  EXPECT_NE(sound->musicChannel(), channel);
}

TEST_F(GameThemeTest, AnIdWithoutAThemeFallsBackToPurple) {
  game->createTheme("red");
  game->createTheme("mauve");
  ASSERT_NE(game->theme(), nullptr);
  EXPECT_EQ(game->theme()->id(), "purple");
  EXPECT_EQ(game->getChildAt(0), game->theme());
  const auto purple = game->theme();
  game->createTheme("");  // resolves to the theme already shown: kept
  EXPECT_EQ(game->theme(), purple);
}

TEST_F(GameThemeTest, ThemesAnimateInTheRunningGame) {
  game->createTheme("green");
  auto leaves = std::dynamic_pointer_cast<tavrin::core::SomeAnim>(game->theme()->getChildAt(4));
  ASSERT_NE(leaves, nullptr);
  g.frames(13);  // 429 ms
  EXPECT_EQ(leaves->curFrame(), 1);
}

struct SoundSetting {
  std::optional<double> sound;
  std::optional<double> music;
  bool soundOn;
  double soundVolume;
  bool musicOn;
  double musicVolume;
};

TEST_F(GameThemeTest, TheSignOfAStoredVolumeSwitchesItsSizeSetsTheVolume) {
  const SoundSetting cases[] = {{-0.4, 0.6, false, 0.4, true, 0.6},
                                {1, -1, true, 1, false, 1},
                                {0, 0.2, false, 0, true, 0.2},
                                {std::nullopt, std::nullopt, false, 0, false, 0}};
  for (const auto& c : cases) {
    game->save()->changeSettings(tavrin::game::Save::Write::WITH_SAVE,
                                 [&](auto& settings) { settings.sound = c.sound; });
    game->save()->changeSettings(tavrin::game::Save::Write::WITH_SAVE,
                                 [&](auto& settings) { settings.music = c.music; });
    game->initSounds();
    EXPECT_EQ(sound->soundOn(), c.soundOn);
    EXPECT_DOUBLE_EQ(sound->soundVol(), c.soundVolume);
    EXPECT_EQ(sound->musicOn(), c.musicOn);
    EXPECT_DOUBLE_EQ(sound->musicVol(), c.musicVolume);
  }
  for (const char* name :
       {"click", "select", "move", "nomove", "line", "levelup", "end", "tavrin"}) {
    EXPECT_TRUE(sound->sound(name) != nullptr) << name;
  }
}

}  // namespace
