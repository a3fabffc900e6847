#include "platform/sound/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "platform/sound/Sound.h"
#include "support/HeadlessRun.h"
#include "support/TempAssets.h"

namespace fl {
namespace {

class AudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    assets_.sound("beep");
    assets_.sound("tune", "MUSIC", 44100);
    ASSERT_TRUE(AudioDevice::awake()) << "the tests run on SDL's dummy sound driver";
  }

  std::shared_ptr<Sound> load(const std::string& name, bool streamed) {
    return Sound::fromFile((assets_.dir() / (name + ".wav")).string(), streamed);
  }
  // Frames on the test's clock, one more than it takes a silence to rest the device.
  void waitOutTheSilence() { run_.frames(int(AudioDevice::REST_AFTER_MS / 100) + 2, 100); }
  // Whether SDL holds a device open, with the thread that feeds it, once a closing has ended.
  static bool deviceOpen() {
    AudioDevice::settle();
    for (SDL_AudioDeviceID id = 1; id < 16; ++id) {
      if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) return true;
    }
    return false;
  }

  testing_support::HeadlessRun run_{false};
  testing_support::TempAssets assets_;
};

TEST_F(AudioDeviceTest, RestsAfterASilenceAndEveryKindOfSoundWakesIt) {
  const auto effect = load("beep", false);
  const auto track = load("tune", true);
  ASSERT_TRUE(effect && track);
  const auto before = effect->play();
  AudioDevice::halt();
  waitOutTheSilence();
  EXPECT_FALSE(AudioDevice::awake());
  EXPECT_FALSE(deviceOpen());
  // A channel of before the rest finds nothing of its own to stop or turn down.
  before->stop();
  before->setSoundTransform(SoundTransform{0.5});

  effect->play();
  EXPECT_TRUE(AudioDevice::awake());
  EXPECT_EQ(Mix_Playing(-1), 1) << "the effect plays from its start";
  AudioDevice::halt();
  waitOutTheSilence();
  track->play();
  EXPECT_TRUE(deviceOpen());
  EXPECT_NE(Mix_PlayingMusic(), 0);
  AudioDevice::halt();
  waitOutTheSilence();
  const auto loadedResting = load("tune", true);
  ASSERT_NE(loadedResting, nullptr);
  loadedResting->play();
  EXPECT_NE(Mix_PlayingMusic(), 0);
}

TEST_F(AudioDeviceTest, StaysAwakeWhileAnythingPlaysAndASoundGoesWhileItRests) {
  for (const bool streamed : {false, true}) {
    SCOPED_TRACE(streamed ? "music" : "an effect");
    auto sound = load(streamed ? "tune" : "beep", streamed);
    ASSERT_NE(sound, nullptr);
    sound->play(0, INT_MAX);
    waitOutTheSilence();
    waitOutTheSilence();
    EXPECT_TRUE(AudioDevice::awake());
    AudioDevice::halt();
    waitOutTheSilence();
    EXPECT_FALSE(AudioDevice::awake());
    sound.reset();
    load("beep", false)->play();
    EXPECT_TRUE(AudioDevice::awake());
    AudioDevice::halt();
  }
}

}  // namespace
}  // namespace fl
