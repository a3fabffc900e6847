/*
 * Checks that fl::GameWindow refuses to start without a display: with SDL_VIDEODRIVER, DISPLAY and
 * WAYLAND_DISPLAY all unset, its constructor throws a runtime_error whose message contains "No
 * display".
 */
#include "platform/GameWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/ScopedEnv.h"

namespace {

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
  }
}

}  // namespace
