#pragma once

#include <optional>
#include <string>

#include "platform/render/DrawTarget.h"
#include "platform/window/Capabilities.h"
#include "platform/window/SdlBackend.h"
#include "support/ScopedEnv.h"

namespace testing_support {

// The game's own window backend on SDL's dummy video driver: a window with a surface of its own,
// drawn by the software renderer that the game chooses there, which (unlike HeadlessBackend's)
// queues its draws until they are flushed, as a window's on a display does.
class DummyWindow {
 public:
  static constexpr int WIDTH = 64;
  static constexpr int HEIGHT = 40;

  DummyWindow() { backend_.open({WIDTH, HEIGHT, 30, 0x000000, 0, "test"}); }
  ~DummyWindow() {
    // Opening read the dummy screen and the environment's language for the whole process.
    fl::Capabilities::setScreenResolution(screenX_, screenY_);
    fl::Capabilities::setLanguage(language_);
  }

  fl::SdlBackend& backend() { return backend_; }
  // What the game draws a frame on: the renderer, and the window's pixels at hand.
  fl::DrawTarget target() {
    return {backend_.renderer(), backend_.rendererPixels(), backend_.softwareRenderer(), WIDTH,
            HEIGHT};
  }

 private:
  ScopedEnv video_{"SDL_VIDEODRIVER", "dummy"};
  // A renderer named by the environment draws at once.
  ScopedEnv renderer_{"SDL_RENDER_DRIVER", std::nullopt};
  double screenX_ = fl::Capabilities::screenResolutionX();
  double screenY_ = fl::Capabilities::screenResolutionY();
  std::string language_ = fl::Capabilities::language();
  fl::SdlBackend backend_;
};

}  // namespace testing_support
