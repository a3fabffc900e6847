#include "platform/first/FirstWindow.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/ScopedEnv.h"

namespace {

using testing_support::ScopedEnv;

// Where there is no X11 window to open, the program opens its own through SDL, which also knows
// how to say that there is no display at all.
TEST(FirstWindow, LeavesTheWindowToTheProgramWhereSdlWouldNotDrawThroughX11) {
  struct Case {
    const char* what;
    std::optional<std::string> videoDriver;
    std::optional<std::string> display;
  };
  for (const Case& c :
       {Case{"another video driver asked for", "wayland", ":0"},
        Case{"SDL's test driver", "dummy", ":0"}, Case{"no X display", std::nullopt, std::nullopt},
        Case{"an X display that is not there", "x11", ":97531"}}) {
    SCOPED_TRACE(c.what);
    const ScopedEnv driver("SDL_VIDEODRIVER", c.videoDriver), display("DISPLAY", c.display);
    EXPECT_EQ(fl::FirstWindow::open({64, 40, 30, 0, 0, "test"}), nullptr);
  }
}

}  // namespace
