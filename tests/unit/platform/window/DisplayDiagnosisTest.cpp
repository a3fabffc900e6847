/*
 * Tests DisplayDiagnosis::describe, which turns SDL's error text into a reason a window could not
 * open, according to SDL_VIDEODRIVER, DISPLAY and WAYLAND_DISPLAY. ScopedEnv sets or clears each
 * variable for the duration of a case. OpenFileLimit optionally takes away free descriptors so the
 * reason can be checked.
 */
#include "platform/window/DisplayDiagnosis.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/OpenFileLimit.h"
#include "support/ScopedEnv.h"

namespace {

using testing_support::OpenFileLimit;
using testing_support::ScopedEnv;

TEST(DisplayDiagnosis, TellsAMissingDisplayFromOneThatCannotBeOpenedAndWhy) {
  struct Case {
    const char* what;
    std::optional<std::string> driver;
    std::optional<std::string> x11;
    std::optional<std::string> wayland;
    bool noDescriptorLeft;
    const char* expected;
  };
  // With no display named the message says so even if X11 was asked for; a named X display that
  // cannot be opened is given with the system's reason. Otherwise the SDL text passed in is
  // returned.
  for (const Case& c : {
           Case{"none named", std::nullopt, std::nullopt, std::nullopt, false,
                "neither DISPLAY nor WAYLAND_DISPLAY is set"},
           Case{"none named, X11 asked for", "x11", std::nullopt, std::nullopt, false,
                "neither DISPLAY nor WAYLAND_DISPLAY is set"},
           Case{"no X server there", std::nullopt, ":97531", std::nullopt, false,
                "cannot open display :97531 ("},
           Case{"no descriptor left", std::nullopt, ":97531", std::nullopt, true,
                "cannot open display :97531 (Too many open files)"},
           Case{"Wayland only", std::nullopt, std::nullopt, "wayland-97531", false, "SDL says"},
           Case{"another driver asked for", "wayland", ":97531", std::nullopt, false, "SDL says"},
       }) {
    SCOPED_TRACE(c.what);
    // The descriptor case is skipped where OpenFileLimit cannot work.
    if (c.noDescriptorLeft && !OpenFileLimit::worksHere()) continue;
    const ScopedEnv driver("SDL_VIDEODRIVER", c.driver), x11("DISPLAY", c.x11),
        wayland("WAYLAND_DISPLAY", c.wayland);
    std::optional<OpenFileLimit> limit;
    if (c.noDescriptorLeft) limit.emplace();
    const std::string said = fl::DisplayDiagnosis::describe("SDL says");
    // The limit is lifted before the check so that gtest can report with descriptors to spare.
    limit.reset();
    EXPECT_THAT(said, testing::StartsWith(c.expected));
  }
}

}  // namespace
