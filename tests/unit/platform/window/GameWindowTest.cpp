#include "platform/window/GameWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "support/OpenFileLimit.h"
#include "support/ScopedEnv.h"

namespace {

using testing_support::OpenFileLimit;
using testing_support::ScopedEnv;

TEST(GameWindow, WithoutADisplayItSaysSoInsteadOfRunningUnseen) {
  // SDL would fall back to drawing off screen.
  const ScopedEnv driver("SDL_VIDEODRIVER", std::nullopt), x11("DISPLAY", std::nullopt),
      wayland("WAYLAND_DISPLAY", std::nullopt);
  try {
    fl::GameWindow window({64, 40, 30, 0x336699, 0, "test"});
    FAIL() << "a window without a display";
  } catch (const std::runtime_error& e) {
    EXPECT_THAT(e.what(), testing::HasSubstr("No display"));
    EXPECT_THAT(e.what(), testing::HasSubstr("neither DISPLAY nor WAYLAND_DISPLAY is set"));
  }
}

// Out of descriptors, SDL cannot reach the X server named and falls back as if none were named.
TEST(GameWindow, ADisplayThatCannotBeOpenedIsReportedWithTheReason) {
  if (!OpenFileLimit::worksHere()) GTEST_SKIP() << "the sanitizers need free descriptors";
  const ScopedEnv driver("SDL_VIDEODRIVER", std::nullopt), x11("DISPLAY", ":97531"),
      wayland("WAYLAND_DISPLAY", std::nullopt);
  // In a process of its own, since SDL's video keeps what it started.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const OpenFileLimit limit;
        try {
          fl::GameWindow window({64, 40, 30, 0x336699, 0, "test"});
        } catch (const std::runtime_error& e) {
          std::fputs(e.what(), stderr);
          std::_Exit(0);
        }
        std::_Exit(1);
      },
      testing::ExitedWithCode(0),
      "No display to open a window on: cannot open display :97531 \\(Too many open files\\)");
}

}  // namespace
