#include "platform/window/RendererChoice.h"

#include <gtest/gtest.h>

namespace {

using fl::RendererChoice;
using Kind = fl::RendererChoice::Kind;

const std::vector<std::string> kSdlDrivers = {"opengl", "opengles2", "software"};

struct Case {
  const char* what;
  RendererChoice::Machine machine;
  Kind kind;
  std::string driver;
};

TEST(RendererChoice, FollowsTheMachineAndTheOverride) {
  const Case cases[] = {
      {"a GPU", {"", kSdlDrivers, "i915"}, Kind::Accelerated, ""},
      {"another GPU", {"", kSdlDrivers, "amdgpu"}, Kind::Accelerated, ""},
      {"llvmpipe", {"", kSdlDrivers, "llvmpipe"}, Kind::Software, "software"},
      {"GL_RENDERER style",
       {"", kSdlDrivers, "llvmpipe (LLVM 15.0.6, 256 bits)"},
       Kind::Software,
       "software"},
      {"softpipe", {"", kSdlDrivers, "softpipe"}, Kind::Software, "software"},
      {"swrast", {"", kSdlDrivers, "swrast"}, Kind::Software, "software"},
      {"classic swrast", {"", kSdlDrivers, "Software Rasterizer"}, Kind::Software, "software"},
      {"no accelerated renderer", {"", {"software"}, "i915"}, Kind::Software, "software"},
      {"no renderer listed", {"", {}, "i915"}, Kind::Software, "software"},
      {"the override wins over a GPU",
       {"software", kSdlDrivers, "i915"},
       Kind::Software,
       "software"},
      {"the override wins over llvmpipe",
       {"opengl", kSdlDrivers, "llvmpipe"},
       Kind::Accelerated,
       "opengl"},
      {"an unknown GL driver", {"", kSdlDrivers, ""}, Kind::Accelerated, ""},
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
  const Shown cases[] = {
      {"x11 without a GPU", {"", kSdlDrivers, "llvmpipe", "x11"}, Kind::Software, false},
      {"x11 with a GPU", {"", kSdlDrivers, "i915", "x11"}, Kind::Accelerated, true},
      {"x11, software asked for", {"software", kSdlDrivers, "i915", "x11"}, Kind::Software, false},
      {"wayland without a GPU", {"", kSdlDrivers, "swrast", "wayland"}, Kind::Software, true},
      {"wayland with a GPU", {"", kSdlDrivers, "amdgpu", "wayland"}, Kind::Accelerated, true},
      {"wayland, software asked for",
       {"software", kSdlDrivers, "i915", "wayland"},
       Kind::Software,
       true},
      {"a driver not known", {"", kSdlDrivers, "llvmpipe", "kmsdrm"}, Kind::Software, true},
      {"off screen", {"", kSdlDrivers, "llvmpipe", "offscreen"}, Kind::Software, false},
  };
  for (const Shown& c : cases) {
    const RendererChoice choice = RendererChoice::choose(c.machine);
    EXPECT_EQ(choice.kind(), c.kind) << c.what;
    EXPECT_EQ(choice.framebufferAcceleration(), c.framebufferAcceleration) << c.what;
  }
  EXPECT_EQ(RendererChoice::choose({"", kSdlDrivers, "swrast", "wayland"}).describe(),
            "software: OpenGL would run on swrast, a software rasteriser; wayland shows it "
            "through an accelerated texture");
}

TEST(RendererChoice, SaysWhy) {
  EXPECT_EQ(RendererChoice::choose({"", kSdlDrivers, "llvmpipe", "x11"}).describe(),
            "software: OpenGL would run on llvmpipe, a software rasteriser");
  EXPECT_EQ(RendererChoice::choose({"opengl", kSdlDrivers, "swrast", "x11"}).describe(),
            "accelerated (opengl): SDL_RENDER_DRIVER asks for it");
}

}  // namespace
