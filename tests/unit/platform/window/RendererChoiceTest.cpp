/*
 * Tests RendererChoice::choose, which decides from a Machine between an accelerated renderer and
 * SDL's software one. In field order, a Machine holds an override named after SDL_RENDER_DRIVER,
 * the render drivers SDL lists, the GL renderer string and the video driver. The result also tells
 * whether the window is shown through framebuffer acceleration and describes its reasons.
 * afterFailure gives the software fallback once the accelerated renderer fails to start.
 */
#include "platform/window/RendererChoice.h"

#include <gtest/gtest.h>

namespace {

using fl::RendererChoice;
using Kind = fl::RendererChoice::Kind;

// With "opengl" in the list, an accelerated renderer is available.
const std::vector<std::string> kSdlDrivers = {"opengl", "opengles2", "software"};

struct Case {
  const char* what;
  RendererChoice::Machine machine;
  Kind kind;
  std::string driver;
};

TEST(RendererChoice, FollowsTheMachineAndTheOverride) {
  // A software rasteriser is recognised by its name even inside a longer GL_RENDERER string.
  // Accelerated choices leave the driver empty, and software ones name "software". An empty GL
  // string counts as a GPU. A list without an accelerated driver forces software, and an override
  // beats the GPU in either direction.
  const Case cases[] = {
      {"a GPU", {"", kSdlDrivers, "i915"}, Kind::ACCELERATED, ""},
      {"another GPU", {"", kSdlDrivers, "amdgpu"}, Kind::ACCELERATED, ""},
      {"llvmpipe", {"", kSdlDrivers, "llvmpipe"}, Kind::SOFTWARE, "software"},
      {"GL_RENDERER style",
       {"", kSdlDrivers, "llvmpipe (LLVM 15.0.6, 256 bits)"},
       Kind::SOFTWARE,
       "software"},
      {"softpipe", {"", kSdlDrivers, "softpipe"}, Kind::SOFTWARE, "software"},
      {"swrast", {"", kSdlDrivers, "swrast"}, Kind::SOFTWARE, "software"},
      {"classic swrast", {"", kSdlDrivers, "Software Rasterizer"}, Kind::SOFTWARE, "software"},
      {"no accelerated renderer", {"", {"software"}, "i915"}, Kind::SOFTWARE, "software"},
      {"no renderer listed", {"", {}, "i915"}, Kind::SOFTWARE, "software"},
      {"the override wins over a GPU",
       {"software", kSdlDrivers, "i915"},
       Kind::SOFTWARE,
       "software"},
      {"the override wins over llvmpipe",
       {"opengl", kSdlDrivers, "llvmpipe"},
       Kind::ACCELERATED,
       "opengl"},
      {"an unknown GL driver", {"", kSdlDrivers, ""}, Kind::ACCELERATED, ""},
  };
  for (const Case& c : cases) {
    const RendererChoice choice = RendererChoice::choose(c.machine);
    EXPECT_EQ(choice.kind(), c.kind) << c.what;
    EXPECT_EQ(choice.driver(), c.driver) << c.what;
    EXPECT_FALSE(choice.describe().empty()) << c.what;
  }
}

TEST(RendererChoice, KeepsOpenGlOutOnlyWhereTheVideoDriverShowsASurfaceWithoutIt) {
  struct Shown {
    const char* what;
    RendererChoice::Machine machine;
    Kind kind;
    bool framebufferAcceleration;
  };
  // Framebuffer acceleration is off only on x11 running software, whether chosen or asked for, and
  // off screen. Wayland and a video driver not in these cases keep it on.
  const Shown cases[] = {
      {"x11 without a GPU", {"", kSdlDrivers, "llvmpipe", "x11"}, Kind::SOFTWARE, false},
      {"x11 with a GPU", {"", kSdlDrivers, "i915", "x11"}, Kind::ACCELERATED, true},
      {"x11, software asked for", {"software", kSdlDrivers, "i915", "x11"}, Kind::SOFTWARE, false},
      {"wayland without a GPU", {"", kSdlDrivers, "swrast", "wayland"}, Kind::SOFTWARE, true},
      {"wayland with a GPU", {"", kSdlDrivers, "amdgpu", "wayland"}, Kind::ACCELERATED, true},
      {"wayland, software asked for",
       {"software", kSdlDrivers, "i915", "wayland"},
       Kind::SOFTWARE,
       true},
      {"a driver not known", {"", kSdlDrivers, "llvmpipe", "kmsdrm"}, Kind::SOFTWARE, true},
      {"off screen", {"", kSdlDrivers, "llvmpipe", "offscreen"}, Kind::SOFTWARE, false},
  };
  for (const Shown& c : cases) {
    const RendererChoice choice = RendererChoice::choose(c.machine);
    EXPECT_EQ(choice.kind(), c.kind) << c.what;
    EXPECT_EQ(choice.framebufferAcceleration(), c.framebufferAcceleration) << c.what;
  }
  // On wayland the description adds how the software picture is shown.
  EXPECT_EQ(RendererChoice::choose({"", kSdlDrivers, "swrast", "wayland"}).describe(),
            "software: OpenGL would run on swrast, a software rasteriser; wayland shows it "
            "through an accelerated texture");
}

TEST(RendererChoice, FallsBackToSoftwareKeepingWhatTheVideoDriverNeedsToShowIt) {
  struct Fallback {
    const char* videoDriver;
    bool framebufferAcceleration;
  };
  const Fallback cases[] = {{"x11", false}, {"wayland", true}, {"kmsdrm", true}};
  for (const Fallback& c : cases) {
    // i915 gives an accelerated choice on every video driver, so each fallback below starts from
    // the same state.
    const RendererChoice failed = RendererChoice::choose({"", kSdlDrivers, "i915", c.videoDriver});
    ASSERT_EQ(failed.kind(), Kind::ACCELERATED) << c.videoDriver;
    const RendererChoice software = failed.afterFailure("no EGL display");
    EXPECT_EQ(software.kind(), Kind::SOFTWARE) << c.videoDriver;
    EXPECT_EQ(software.driver(), "software") << c.videoDriver;
    EXPECT_EQ(software.framebufferAcceleration(), c.framebufferAcceleration) << c.videoDriver;
  }
  // The failure's reason is quoted in parentheses.
  EXPECT_EQ(RendererChoice::choose({"", kSdlDrivers, "i915", "x11"})
                .afterFailure("no EGL display")
                .describe(),
            "software: the accelerated renderer failed (no EGL display)");
}

TEST(RendererChoice, SaysWhy) {
  EXPECT_EQ(RendererChoice::choose({"", kSdlDrivers, "llvmpipe", "x11"}).describe(),
            "software: OpenGL would run on llvmpipe, a software rasteriser");
  // An override is described as the reason even when the GL renderer is a software one.
  EXPECT_EQ(RendererChoice::choose({"opengl", kSdlDrivers, "swrast", "x11"}).describe(),
            "accelerated (opengl): SDL_RENDER_DRIVER asks for it");
}

}  // namespace
