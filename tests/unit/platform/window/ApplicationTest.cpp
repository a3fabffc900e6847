#include "platform/window/Application.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/display/Sprite.h"
#include "support/HeadlessRun.h"

namespace fl {
namespace {

using testing_support::HeadlessRun;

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
    run.app().exit();
    EXPECT_EQ(exits, 1);
  }
}

TEST(ApplicationDeathTest, TheProcessEndsWithAStatusThatTellsALostWindowFromAClose) {
  const auto endAfter = [](InputEvent::Kind kind) {
    HeadlessRun run(false);
    run.input({kind});
    run.app().run();
    run.app().end();
  };
  EXPECT_EXIT(endAfter(InputEvent::Kind::QUIT), ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(endAfter(InputEvent::Kind::WINDOW_LOST),
              ::testing::ExitedWithCode(Application::WINDOW_LOST_STATUS), "");
}

}  // namespace
}  // namespace fl
