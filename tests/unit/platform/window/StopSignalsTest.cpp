#include "platform/window/StopSignals.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

namespace {

// Each case runs in a child process of its own: the handlers and the grace alarm are the
// process's.
class StopSignalsTest : public ::testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// A main thread that never comes back to the frame loop, as one stuck in a decoder.
[[noreturn]] void stuckForLongerThanTheGrace() {
  const auto end =
      std::chrono::steady_clock::now() + std::chrono::seconds(5 * fl::StopSignals::GRACE_SECONDS);
  while (std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::_Exit(0);
}

TEST_F(StopSignalsTest, ASignalIsARequestTheFrameLoopTakesOnce) {
  EXPECT_EXIT(
      {
        fl::StopSignals::install();
        std::raise(SIGTERM);
        const bool first = fl::StopSignals::takeRequest();
        const bool second = fl::StopSignals::takeRequest();
        std::_Exit(first && !second ? 3 : 1);
      },
      testing::ExitedWithCode(3), "");
}

std::atomic<bool> woken{false};

// A frame loop asleep in a wait for input would not see the request's flag before its next wake.
TEST_F(StopSignalsTest, ARequestWakesAFrameLoopThatWaitsForInput) {
  EXPECT_EXIT(
      {
        fl::StopSignals::install([] { woken = true; });
        std::raise(SIGTERM);
        for (int i = 0; i < 200 && !woken; ++i) {
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::_Exit(woken ? 3 : 1);
      },
      testing::ExitedWithCode(3), "");
}

TEST_F(StopSignalsTest, AProgramThatDoesNotEndInTimeIsEndedAsTheSignalWould) {
  EXPECT_EXIT(
      {
        fl::StopSignals::install();
        std::raise(SIGTERM);
        stuckForLongerThanTheGrace();
      },
      testing::KilledBySignal(SIGTERM), "");
}

TEST_F(StopSignalsTest, ASecondSignalEndsTheProgramAtOnce) {
  EXPECT_EXIT(
      {
        fl::StopSignals::install();
        std::raise(SIGINT);
        std::raise(SIGINT);
        std::_Exit(0);
      },
      testing::KilledBySignal(SIGINT), "");
}

}  // namespace
