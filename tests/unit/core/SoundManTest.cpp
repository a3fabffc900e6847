#include <gtest/gtest.h>

#include "core/SoundMan.h"
#include "support/HeadlessRun.h"
#include "support/TempAssets.h"

namespace {

using tavrin::core::SoundMan;

class SoundManTest : public ::testing::Test {
 protected:
  testing_support::HeadlessRun run{false};
  testing_support::TempAssets assets;
  SoundMan& sm = SoundMan::self();
  double soundLevel = 1;
  double musicLevel = 1;

  void SetUp() override {
    assets.sound("sounds/line.ogg");
    assets.sound("music/purple.ogg", "MUSIC", 44100);
    assets.sound("music/red.ogg", "MUSIC", 44100);
    ASSERT_TRUE(assets.open());
    sm.stopMusic();
    sm.unloadAll();
    sm.follow([this] { return soundLevel; }, [this] { return musicLevel; });
  }
  void TearDown() override {
    sm.stopMusic();
    sm.follow([] { return 1.0; }, [] { return -1.0; });  // the levels above die with the test
  }
};

TEST_F(SoundManTest, LoadStoresUnderTheNameBeforeTheFirstDot) {
  EXPECT_TRUE(sm.load("line.ogg"));
  EXPECT_NE(sm.sound("line"), nullptr);
  EXPECT_FALSE(sm.load("none.ogg"));
  EXPECT_EQ(sm.sound("none"), nullptr);
}

TEST_F(SoundManTest, MusicFolderMakesTheCurrentTrackAndAMissingTrackClearsIt) {
  EXPECT_TRUE(sm.load("purple.ogg", "music"));
  EXPECT_EQ(sm.music(), sm.sound("purple"));
  EXPECT_FALSE(sm.load("nowhere.ogg", "music"));
  EXPECT_EQ(sm.music(), nullptr);
  sm.load("red.ogg", "music");
  sm.playMusic();
  ASSERT_TRUE(sm.isMusic());
  sm.load("nowhere.ogg", "music");
  sm.playMusic();  // nothing to play: only the old channel stops
  EXPECT_FALSE(sm.isMusic());
}

TEST_F(SoundManTest, SwitchesDecideWhatPlays) {
  sm.load("line.ogg");
  sm.load("red.ogg", "music");
  soundLevel = -1;
  sm.playSound("line");
  EXPECT_EQ(sm.lastSound(), nullptr);  // untouched while effects are off
  soundLevel = 0.3;
  sm.playSound("line");
  EXPECT_EQ(sm.lastSound(), sm.sound("line"));
  sm.playSound("never-loaded");
  EXPECT_EQ(sm.lastSound(), nullptr);

  musicLevel = -1;
  sm.playMusic();
  EXPECT_FALSE(sm.isMusic());
  musicLevel = 1;
  sm.playMusic();
  EXPECT_TRUE(sm.isMusic());
  sm.stopMusic();
  EXPECT_FALSE(sm.isMusic());
}

TEST_F(SoundManTest, TheMusicFollowsAChangeOfItsLevel) {
  sm.load("purple.ogg", "music");
  sm.playMusic();
  ASSERT_TRUE(sm.isMusic());
  const auto channel = sm.musicChannel();
  musicLevel = 0.2;
  sm.musicLevelChanged();
  EXPECT_EQ(sm.musicChannel(), channel);  // plays on
  EXPECT_DOUBLE_EQ(channel->soundTransform().volume, 0.2);
  musicLevel = -0.2;
  sm.musicLevelChanged();
  EXPECT_FALSE(sm.isMusic());
  EXPECT_DOUBLE_EQ(sm.musicVol(), 0.2);
  musicLevel = 0.6;
  sm.musicLevelChanged();
  ASSERT_TRUE(sm.isMusic());
  EXPECT_DOUBLE_EQ(sm.musicChannel()->soundTransform().volume, 0.6);
  soundLevel = -0.4;
  EXPECT_FALSE(sm.soundOn());
  EXPECT_DOUBLE_EQ(sm.soundVol(), 0.4);
}

}  // namespace
