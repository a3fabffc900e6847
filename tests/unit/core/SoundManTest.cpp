/*
 * Tests the shared sound manager against sound files written for each test. load keys a sound by
 * its file name up to the first dot, and loading from the "music" folder also makes it the current
 * track. Two level callbacks passed to follow decide whether effects and music play and how loud.
 * A negative level turns its kind off, while its absolute value stays the volume. SetUp stops and
 * unloads everything because the manager is one object for the whole process.
 */
#include <gtest/gtest.h>

#include "core/SoundMan.h"
#include "support/HeadlessRun.h"
#include "support/TempAssets.h"

namespace {

using tavrin::core::SoundMan;

class SoundManTest : public ::testing::Test {
 protected:
  testing_support::HeadlessRun run_{false};
  testing_support::TempAssets assets_;
  SoundMan& sm_ = SoundMan::self();
  double soundLevel_ = 1;
  double musicLevel_ = 1;

  void SetUp() override {
    assets_.sound("sounds/line.ogg");
    assets_.sound("music/purple.ogg", "MUSIC", 44100);
    assets_.sound("music/red.ogg", "MUSIC", 44100);
    assets_.open();
    sm_.stopMusic();
    sm_.unloadAll();
    // The levels are read through these callbacks, so a test changes them just by assigning the
    // two fields.
    sm_.follow([this] { return soundLevel_; }, [this] { return musicLevel_; });
  }
  void TearDown() override {
    sm_.stopMusic();
    sm_.follow([] { return 1.0; }, [] { return -1.0; });  // the levels above die with the test
  }
};

TEST_F(SoundManTest, LoadStoresUnderTheNameBeforeTheFirstDot) {
  EXPECT_TRUE(sm_.load("line.ogg"));
  EXPECT_NE(sm_.sound("line"), nullptr);
  EXPECT_FALSE(sm_.load("none.ogg"));
  EXPECT_EQ(sm_.sound("none"), nullptr);
}

TEST_F(SoundManTest, MusicFolderMakesTheCurrentTrackAndAMissingTrackClearsIt) {
  EXPECT_TRUE(sm_.load("purple.ogg", "music"));
  EXPECT_EQ(sm_.music(), sm_.sound("purple"));
  // A failed music load leaves no current track, not the previous one.
  EXPECT_FALSE(sm_.load("nowhere.ogg", "music"));
  EXPECT_EQ(sm_.music(), nullptr);
  sm_.load("red.ogg", "music");
  // red.ogg is the current track here, loaded after the failed load cleared the old one.
  sm_.playMusic();
  ASSERT_TRUE(sm_.isMusic());
  sm_.load("nowhere.ogg", "music");
  sm_.playMusic();  // nothing to play: only the old channel stops
  EXPECT_FALSE(sm_.isMusic());
}

TEST_F(SoundManTest, ADamagedEffectIsNamedAtItsFirstPlayAndStaysSilent) {
  assets_.text("sounds/select.ogg", "OggS and then nothing a decoder can use", "SOUND");
  assets_.open();
  // The load succeeds because the file is there; the damage shows only when the sound is played.
  ASSERT_TRUE(sm_.load("select.ogg"));
  ::testing::internal::CaptureStderr();
  sm_.playSound("select");
  sm_.playSound("select");
  const std::string said = ::testing::internal::GetCapturedStderr();
  const std::string line = "sounds/select.ogg cannot be played";
  const auto named = said.find(line);
  ASSERT_NE(named, std::string::npos) << said;
  // The message comes once, not at each play.
  EXPECT_EQ(said.find(line, named + 1), std::string::npos) << "named once: " << said;
  EXPECT_EQ(sm_.lastSound(), sm_.sound("select"));  // still there to play, silent
}

TEST_F(SoundManTest, SwitchesDecideWhatPlays) {
  sm_.load("line.ogg");
  sm_.load("red.ogg", "music");
  soundLevel_ = -1;
  sm_.playSound("line");
  EXPECT_EQ(sm_.lastSound(), nullptr);  // untouched while effects are off
  soundLevel_ = 0.3;
  sm_.playSound("line");
  EXPECT_EQ(sm_.lastSound(), sm_.sound("line"));
  // Asking for a name that was never loaded clears the last sound. The board tests use this to
  // forget an earlier effect.
  sm_.playSound("never-loaded");
  EXPECT_EQ(sm_.lastSound(), nullptr);

  musicLevel_ = -1;
  sm_.playMusic();
  EXPECT_FALSE(sm_.isMusic());
  musicLevel_ = 1;
  sm_.playMusic();
  EXPECT_TRUE(sm_.isMusic());
  sm_.stopMusic();
  EXPECT_FALSE(sm_.isMusic());
}

TEST_F(SoundManTest, TheMusicFollowsAChangeOfItsLevel) {
  sm_.load("purple.ogg", "music");
  sm_.playMusic();
  ASSERT_TRUE(sm_.isMusic());
  const auto channel = sm_.musicChannel();
  musicLevel_ = 0.2;
  // A positive level changes the volume of the running channel in place.
  sm_.musicLevelChanged();
  EXPECT_EQ(sm_.musicChannel(), channel);  // plays on
  EXPECT_DOUBLE_EQ(channel->soundTransform().volume, 0.2);
  musicLevel_ = -0.2;
  sm_.musicLevelChanged();
  // A negative level stops the music, and its absolute value, 0.2, is kept as the volume.
  EXPECT_FALSE(sm_.isMusic());
  EXPECT_DOUBLE_EQ(sm_.musicVol(), 0.2);
  musicLevel_ = 0.6;
  sm_.musicLevelChanged();
  // Turning the level positive again starts the music anew at 0.6.
  ASSERT_TRUE(sm_.isMusic());
  EXPECT_DOUBLE_EQ(sm_.musicChannel()->soundTransform().volume, 0.6);
  soundLevel_ = -0.4;
  EXPECT_FALSE(sm_.soundOn());
  EXPECT_DOUBLE_EQ(sm_.soundVol(), 0.4);
}

}  // namespace
