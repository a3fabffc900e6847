#pragma once

#include "platform/Backend.h"

struct SDL_Window;

namespace fl {

// A real window: SDL with its accelerated renderer, falling back to SDL's software renderer.
class SdlBackend : public Backend {
 public:
  ~SdlBackend() override;

  void open(const WindowSettings& settings) override;
  SDL_Renderer* renderer() override { return renderer_; }
  bool softwareRenderer() const override { return software_; }
  std::uint64_t now() override;
  void poll(std::vector<InputEvent>& out) override;
  void present() override;
  void waitUntil(std::uint64_t dueMs) override;
  bool setFullScreen(bool on) override;
  void setHandCursor(bool hand) override;
  void outputSize(int& width, int& height) override;

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool software_ = false;
  std::uint64_t startTicks_ = 0;
  bool handCursor_ = false;
};

}  // namespace fl
