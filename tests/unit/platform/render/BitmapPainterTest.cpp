#include "platform/render/BitmapPainter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/display/DrawCommand.h"
#include "support/ArgbSurface.h"
#include "support/DummyWindow.h"

namespace {

using fl::BitmapData;
using fl::DrawCommand;
using fl::Matrix;
using testing_support::DummyWindow;
using testing_support::pixelAt;

using testing_support::kGreen;
using testing_support::kRed;
constexpr std::uint32_t kRgb = 0x00FFFFFF;

// A window's renderer queues its draws while the blenders write its pixels at once: a picture the
// renderer draws, then one blended over it, must show in that order once the queue is flushed.
TEST(BitmapPainter, BlendsOverWhatTheWindowsRendererDrewBefore) {
  struct Case {
    const char* name;
    Matrix drawnBySdl;  // a red 16 x 16 picture over (4, 4) - (20, 20) or more
    Matrix blended;     // a green 8 x 8 picture over (12, 12) - (20, 20)
  };
  const Case cases[] = {
      {"changing size, then upright", {1.5, 0, 0, 1.5, 4, 4}, {1, 0, 0, 1, 12, 12}},
      {"mirrored, then turned", {-1, 0, 0, 1, 20, 4}, {0, 1, -1, 0, 20, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DummyWindow window;
    const fl::DrawTarget target = window.target();
    ASSERT_NE(target.pixels, nullptr);
    fl::BitmapPainter painter(target.renderer, target.pixels);
    const fl::Rectangle whole{0, 0, DummyWindow::WIDTH, DummyWindow::HEIGHT};
    // Kept for the whole frame, as a frame's commands keep them: SDL flushes its queue before it
    // destroys a texture in it.
    const DrawCommand frame[] = {
        DrawCommand::make(std::make_shared<BitmapData>(16, 16, true, kRed), c.drawnBySdl, 255,
                          false, false, false, std::nullopt),
        DrawCommand::make(std::make_shared<BitmapData>(8, 8, true, kGreen), c.blended, 255, false,
                          false, true, std::nullopt)};
    for (const DrawCommand& command : frame) painter.paint(command, whole);
    // As showing the frame does.
    SDL_RenderFlush(target.renderer);
    EXPECT_EQ(pixelAt(*target.pixels, 6, 6) & kRgb, kRed & kRgb);
    EXPECT_EQ(pixelAt(*target.pixels, 16, 16) & kRgb, kGreen & kRgb);
  }
}

}  // namespace
