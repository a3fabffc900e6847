#pragma once

#include <memory>

#include "platform/window/Application.h"
#include "platform/window/Capabilities.h"
#include "platform/window/HeadlessBackend.h"

namespace testing_support {

// A running program without a window: frames are stepped by the test on a clock it advances.
class HeadlessRun {
 public:
  explicit HeadlessRun(bool render = true, int screenWidth = 1024, int screenHeight = 600) {
    fl::Capabilities::setScreenResolution(screenWidth, screenHeight);
    auto backend = std::make_unique<fl::HeadlessBackend>(render);
    backend_ = backend.get();
    app_ = std::make_unique<fl::Application>(
        std::move(backend), fl::WindowSettings{screenWidth, screenHeight, 30, 0, 0, "test"});
  }

  fl::Application& app() { return *app_; }
  fl::HeadlessBackend& backend() { return *backend_; }
  fl::Stage& stage() { return app_->stage(); }

  // Runs n frames, each `ms` after the previous one.
  void frames(int n, int ms = 33) {
    for (int i = 0; i < n; ++i) {
      backend_->advance(ms);
      app_->frame();
    }
  }
  void input(fl::InputEvent event) { backend_->queue(event); }
  void click(double x, double y) {
    input({fl::InputEvent::Kind::MOUSE_MOVE, x, y});
    input({fl::InputEvent::Kind::MOUSE_DOWN, x, y});
    input({fl::InputEvent::Kind::MOUSE_UP, x, y});
    frames(1);
  }

 private:
  fl::HeadlessBackend* backend_ = nullptr;
  std::unique_ptr<fl::Application> app_;
};

}  // namespace testing_support
