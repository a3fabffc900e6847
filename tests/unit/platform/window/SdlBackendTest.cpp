#include "platform/window/SdlBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "support/ArgbSurface.h"
#include "support/DummyWindow.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

namespace {

using testing_support::DummyWindow;
using testing_support::pixelAt;
using testing_support::ScopedEnv;
using testing_support::Surface;
using testing_support::TempFolder;

// What the dummy video driver shows: it writes each frame it is given into the working folder,
// here a folder of the test's own.
class ShownFrames {
 public:
  ShownFrames() : previousFolder_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder_.path());
  }
  ~ShownFrames() {
    std::error_code ignored;
    std::filesystem::current_path(previousFolder_, ignored);
  }

  // The last frame shown, as 32-bit ARGB; null when none was.
  Surface last() const {
    std::filesystem::path newest;
    for (const auto& file : std::filesystem::directory_iterator(folder_.path())) {
      if (newest.empty() || file.path().filename() > newest.filename()) newest = file.path();
    }
    if (newest.empty()) return nullptr;
    const Surface loaded(SDL_LoadBMP(newest.c_str()));
    if (!loaded) return nullptr;
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  }

 private:
  ScopedEnv save_{"SDL_VIDEO_DUMMY_SAVE_FRAMES", "1"};
  TempFolder folder_{"vestrel-shown-"};
  std::filesystem::path previousFolder_;
};

// Whatever went to the renderer before a frame is presented is in what the window shows, though
// the renderer queues its draws: a region is shown from the surface as it is (a surface the game
// cannot write itself is drawn by the renderer alone), the whole window by the renderer's present.
TEST(SdlBackend, ShowsEverythingDrawnBeforeThePresent) {
  constexpr std::uint32_t kGreen = 0xFF00FF00;
  const SDL_Rect drawn{8, 8, 16, 16};
  struct Case {
    const char* name;
    fl::Rectangle presented;
  };
  const Case cases[] = {
      {"a region", {8, 8, 16, 16}},
      {"the whole window", {0, 0, DummyWindow::WIDTH, DummyWindow::HEIGHT}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DummyWindow window;
    const ShownFrames shown;
    const fl::DrawTarget target = window.target();
    SDL_SetRenderDrawColor(target.renderer, 0x00, 0xFF, 0x00, 0xFF);
    SDL_RenderFillRect(target.renderer, &drawn);
    window.backend().present(target, {c.presented});
    const Surface frame = shown.last();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(pixelAt(*frame, 12, 12), kGreen);
  }
}

}  // namespace
