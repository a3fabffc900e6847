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

  void SetUp() override {
    assets.sound("sounds/line.ogg");
    assets.sound("music/purple.ogg", "MUSIC", 44100);
    assets.sound("music/red.ogg", "MUSIC", 44100);
    ASSERT_TRUE(assets.open());
    sm.stopMusic();
    sm.sounds_.clear();
    sm.sound_ = sm.music_ = nullptr;
    sm.soundOnOff_ = 1;
    sm.musicOnOff_ = 1;
    sm.setSoundVol(1);
    sm.setMusicVol(1);
  }
  void TearDown() override { sm.stopMusic(); }
};

TEST_F(SoundManTest, LoadStoresUnderTheNameBeforeTheFirstDot) {
  EXPECT_TRUE(sm.load("line.ogg"));
  EXPECT_EQ(sm.sounds_.count("line"), 1u);
  EXPECT_FALSE(sm.load("none.ogg"));
  EXPECT_EQ(sm.sounds_.count("none"), 0u);
}

TEST_F(SoundManTest, MusicFolderMakesTheCurrentTrackAndAMissingTrackClearsIt) {
  EXPECT_TRUE(sm.load("purple.ogg", "music"));
  EXPECT_EQ(sm.music_, sm.sounds_["purple"]);
  EXPECT_FALSE(sm.load("nowhere.ogg", "music"));
  EXPECT_EQ(sm.music_, nullptr);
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
  sm.soundOnOff_ = -1;
  sm.sound_ = nullptr;
  sm.playSound("line");
  EXPECT_EQ(sm.sound_, nullptr);  // untouched while effects are off
  sm.soundOnOff_ = 1;
  sm.playSound("line");
  EXPECT_EQ(sm.sound_, sm.sounds_["line"]);
  sm.playSound("never-loaded");
  EXPECT_EQ(sm.sound_, nullptr);

  sm.musicOnOff_ = -1;
  sm.playMusic();
  EXPECT_FALSE(sm.isMusic());
  sm.musicOnOff_ = 1;
  sm.playMusic();
  EXPECT_TRUE(sm.isMusic());
  sm.stopMusic();
  EXPECT_FALSE(sm.isMusic());
}

TEST_F(SoundManTest, MusicVolumeReachesThePlayingChannelAtOnce) {
  sm.load("purple.ogg", "music");
  sm.playMusic();
  ASSERT_TRUE(sm.isMusic());
  sm.setMusicVol(0.2);
  EXPECT_DOUBLE_EQ(sm.musicChan_->soundTransform().volume, 0.2);
  sm.setSoundVol(0.4);
  EXPECT_DOUBLE_EQ(sm.soundVol(), 0.4);
  EXPECT_DOUBLE_EQ(sm.musicVol(), 0.2);
}

}  // namespace
