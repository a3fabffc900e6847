/*
 * Checks fl::FirstWindow, which opens a window, fills it with a background colour and shows the
 * loading picture while it is decoded. With no display, the constructor throws a runtime_error
 * containing "No display" instead of drawing off screen. With SDL's dummy driver it draws in
 * memory on a software renderer, so shownPixel can read back what is on the window. shownAt is
 * empty until show runs and then holds a value above zero, whether the picture decoded fully,
 * failed or was cut short.
 */
#include "platform/FirstWindow.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/BackCppJpeg.h"
#include "platform/BitmapData.h"
#include "support/ScopedEnv.h"

namespace {

using tavrin::core::kBackCppJpeg;
using tavrin::core::kBackCppJpegSize;
using testing_support::ScopedEnv;

constexpr std::uint32_t kBackground = 0x336699;

// What the window shows, as 0xRRGGBB.
std::uint32_t shownPixel(const fl::FirstWindow& window, int x, int y) {
  // SDL_RenderReadPixels writes one 4-byte pixel in RGB888, and the unused top byte is masked off.
  std::uint32_t pixel = 0;
  const SDL_Rect one{x, y, 1, 1};
  SDL_RenderReadPixels(window.renderer(), &one, SDL_PIXELFORMAT_RGB888, &pixel, 4);
  return pixel & 0xFFFFFF;
}

TEST(FirstWindow, WithoutADisplayItSaysSoInsteadOfRunningUnseen) {
  // SDL would fall back to drawing off screen.
  const ScopedEnv driver("SDL_VIDEODRIVER", std::nullopt), x11("DISPLAY", std::nullopt),
      wayland("WAYLAND_DISPLAY", std::nullopt);
  try {
    fl::FirstWindow window({64, 40, 30, kBackground, 0, "test"});
    FAIL() << "a window without a display";
  } catch (const std::runtime_error& e) {
    EXPECT_THAT(e.what(), testing::HasSubstr("No display"));
  }
}

// SDL's dummy video driver draws into memory: the window is real to SDL.
class FirstWindowInMemory : public testing::Test {
  // For the life of each test in this fixture, SDL_VIDEODRIVER is set to dummy.
  const ScopedEnv driver_{"SDL_VIDEODRIVER", "dummy"};
};

TEST_F(FirstWindowInMemory, ShowsTheLoadingPictureAsTheProgramDecodesItAndTellsWhen) {
  const auto decoded = fl::BitmapData::fromBytes(kBackCppJpeg, kBackCppJpegSize);
  ASSERT_NE(decoded, nullptr);
  // The window is sized to the picture, so each picture pixel has one window pixel to compare
  // with.
  fl::FirstWindow window({decoded->width(), decoded->height(), 30, kBackground, 0, "test"});
  // The dummy driver gives a software renderer.
  EXPECT_TRUE(window.software());
  EXPECT_FALSE(window.shownAt());
  window.show(kBackCppJpeg, kBackCppJpegSize);
  ASSERT_TRUE(window.shownAt());
  EXPECT_GT(*window.shownAt(), 0);
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{
           {0, 0}, {decoded->width() / 2, decoded->height() / 3}, {decoded->width() - 1, 17}}) {
    EXPECT_EQ(shownPixel(window, x, y), decoded->getPixel32(x, y) & 0xFFFFFF) << x << "," << y;
  }
}

TEST_F(FirstWindowInMemory, APictureThatDoesNotDecodeLeavesTheBackground) {
  const std::vector<unsigned char> noise(4096, 0x5A);
  const std::vector<unsigned char> headerOnly(kBackCppJpeg, kBackCppJpeg + 20);
  struct Case {
    const char* what;
    const unsigned char* bytes;
    std::size_t size;
  };
  for (const Case& c : {Case{"nothing", nullptr, 0}, Case{"noise", noise.data(), noise.size()},
                        Case{"a header alone", headerOnly.data(), headerOnly.size()}}) {
    SCOPED_TRACE(c.what);
    fl::FirstWindow window({64, 40, 30, kBackground, 0, "test"});
    window.show(c.bytes, c.size);
    // The centre of the 64x40 window still shows the background after a failed decode.
    EXPECT_EQ(shownPixel(window, 32, 20), kBackground);
    // shownAt is set even when nothing decoded.
    EXPECT_TRUE(window.shownAt());
  }
}

TEST_F(FirstWindowInMemory, ACutPictureShowsWhatArrivedWithoutEndingTheProgram) {
  fl::FirstWindow window({64, 40, 30, kBackground, 0, "test"});
  window.show(kBackCppJpeg, kBackCppJpegSize / 2);
  EXPECT_TRUE(window.shownAt());
}

}  // namespace
