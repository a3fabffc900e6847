/*
 * Checks how Application's frame loop ends and paces itself, using HeadlessRun's scripted backend
 * for input, the clock and window state. A quit, a lost window or an exception while drawing must
 * each hide the window before a single EXITING event. A still stage must rest between frames,
 * while a frame listener or an open sound device keeps it running. end() must exit with a status
 * that tells a lost window from a close.
 */
#include "platform/window/Application.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/sound/AudioDevice.h"
#include "platform/window/Timer.h"
#include "support/HeadlessRun.h"

namespace fl {
namespace {

using testing_support::HeadlessRun;

// Throws from renderContent, so the first frame that draws it leaves run() with that exception.
class FailingPicture : public Sprite {
 protected:
  void renderContent(RenderContext&, const Matrix&, double) override {
    throw std::runtime_error("cannot draw");
  }
};

struct WayOut {
  std::string name;
  std::function<void(HeadlessRun&)> prepare;
  bool throws;
};

// What "exiting" writes may wait long for the disk: the window is gone by then.
TEST(ApplicationTest, EveryWayOutOfTheFrameLoopHidesTheWindowThenSendsExitingOnce) {
  const WayOut waysOut[] = {
      {"close", [](HeadlessRun& run) { run.input({InputEvent::Kind::QUIT}); }, false},
      {"window lost", [](HeadlessRun& run) { run.input({InputEvent::Kind::WINDOW_LOST}); }, false},
      {"an error while drawing",
       [](HeadlessRun& run) { run.app().root()->addChild(std::make_shared<FailingPicture>()); },
       true},
  };
  for (const WayOut& wayOut : waysOut) {
    SCOPED_TRACE(wayOut.name);
    HeadlessRun run;
    int exits = 0;
    bool hiddenFirst = false;
    // On each EXITING, records whether the window was already hidden at that moment.
    const auto counting = run.stage().addEventListener(Event::EXITING, nullptr, [&](Event&) {
      ++exits;
      hiddenFirst = run.backend().windowHidden();
    });
    wayOut.prepare(run);
    if (wayOut.throws) {
      EXPECT_THROW(run.app().run(), std::runtime_error);
    } else {
      run.app().run();
    }
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(hiddenFirst);
    // exit() after the loop has ended sends no second EXITING.
    run.app().exit();
    EXPECT_EQ(exits, 1);
  }
}

struct Motion {
  std::string name;
  // Sets something moving; what it returns is kept for the run.
  std::function<std::shared_ptr<void>(HeadlessRun&)> start;
  bool still;
};

// Closing the sound device keeps it from counting as motion.
std::shared_ptr<void> noSoundOutput(HeadlessRun&) {
  AudioDevice::close();
  return nullptr;
}

// The loop ends with a timer at 2500 ms: a still stage rests until input or the next timer, a
// second at most; anything that moves keeps the frame pace and never rests.
TEST(ApplicationTest, TheFrameLoopRestsOnlyWhileNothingMoves) {
  const Motion motions[] = {
      {"nothing", noSoundOutput, true},
      {"a frame listener",
       [](HeadlessRun& run) {
         noSoundOutput(run);
         return std::make_shared<ListenerRegistration>(
             run.stage().addEventListener(Event::ENTER_FRAME, nullptr, [](Event&) {}));
       },
       false},
      {"the sound device, until its silence has lasted",
       [](HeadlessRun&) { return std::shared_ptr<void>(); }, false},
  };
  for (const Motion& motion : motions) {
    SCOPED_TRACE(motion.name);
    HeadlessRun run;
    const auto kept = motion.start(run);
    const auto end = Timer::delay([&] { run.app().exit(); }, 2500);
    run.app().run();
    if (motion.still) {
      // Each rest lasts at most a second: the values are 1000, 2000 and then 2500, where the timer
      // ends the loop.
      EXPECT_EQ(run.backend().rests(), (std::vector<std::uint64_t>{1000, 2000, 2500}));
    } else {
      EXPECT_TRUE(run.backend().rests().empty());
      // With no rests, frames alone carry the clock to the 2500 ms timer.
      EXPECT_GE(run.backend().now(), 2500u);
    }
  }
}

TEST(ApplicationDeathTest, TheProcessEndsWithAStatusThatTellsALostWindowFromAClose) {
  // EXPECT_EXIT runs this in a child process, because end() ends the process.
  const auto endAfter = [](InputEvent::Kind kind) {
    HeadlessRun run(false);
    run.input({kind});
    run.app().run();
    run.app().end();
  };
  EXPECT_EXIT(endAfter(InputEvent::Kind::QUIT), ::testing::ExitedWithCode(0), "");
  // A lost window must end with WINDOW_LOST_STATUS, while a close ends with 0.
  EXPECT_EXIT(endAfter(InputEvent::Kind::WINDOW_LOST),
              ::testing::ExitedWithCode(Application::WINDOW_LOST_STATUS), "");
}

}  // namespace
}  // namespace fl
