/*
 * Checks FirstWindowState::decide, which chooses the first window's mode and size from the
 * program's settings and what the screen offers. The window starts full screen only when the
 * settings ask for it and a manager offers it. It then takes the screen's size; otherwise it keeps
 * the settings' width and height.
 */
#include "platform/first/FirstWindowState.h"

#include <gtest/gtest.h>

namespace {

TEST(FirstWindowState, FullScreenFromTheFirstOnlyWhereTheProgramGoesThereAndAManagerOffersIt) {
  struct Case {
    const char* what;
    bool programGoesFullScreen;
    bool managerOffersFullScreen;
    bool fullScreen;
    int width;
    int height;
  };
  for (const Case& c : {
           Case{"asked for and offered: the screen's size", true, true, true, 1920, 1080},
           Case{"no window manager to offer it: the window's own size", true, false, false, 1024,
                600},
           Case{"a program that stays in its window", false, true, false, 1024, 600},
       }) {
    SCOPED_TRACE(c.what);
    // The first two values, 1024 and 600, are the width and height that a window kept out of full
    // screen must report.
    fl::WindowSettings settings{1024, 600, 30, 0, 0, "test"};
    settings.fullScreen = c.programGoesFullScreen;
    const auto state =
        fl::FirstWindowState::decide(settings, {1920, 1080, c.managerOffersFullScreen});
    EXPECT_EQ(state.fullScreen(), c.fullScreen);
    EXPECT_EQ(state.width(), c.width);
    EXPECT_EQ(state.height(), c.height);
  }
}

}  // namespace
