#pragma once

#include <memory>
#include <string>

#include "platform/Backend.h"

struct SDL_Window;
struct SDL_Cursor;
union SDL_Event;

namespace fl {

// A real window drawn by the renderer that suits the machine (see RendererChoice). The window,
// renderer and cursors are owned here and freed with it.
class SdlBackend : public Backend {
 public:
  SdlBackend() = default;
  ~SdlBackend() override;

  void open(const WindowSettings& settings) override;
  SDL_Renderer* renderer() override { return renderer_.get(); }
  bool softwareRenderer() const override { return software_; }
  std::string rendererDescription() const override { return rendererDescription_; }
  std::uint64_t now() override;
  void poll(std::vector<InputEvent>& out) override;
  void present() override;
  // Wakes early for a close request, so that the way out is not held up by the frame pacing.
  void waitUntil(std::uint64_t dueMs) override;
  bool setFullScreen(bool on) override;
  void setHandCursor(bool hand) override;
  void outputSize(int& width, int& height) override;

 private:
  struct WindowCloser {
    void operator()(SDL_Window* window) const;
  };
  // Frees the bitmaps' textures on the renderer first.
  struct RendererCloser {
    void operator()(SDL_Renderer* renderer) const;
  };
  struct CursorCloser {
    void operator()(SDL_Cursor* cursor) const;
  };

  void createRenderer();
  void translate(const SDL_Event& event, std::vector<InputEvent>& out);

  bool videoStarted_ = false;
  std::unique_ptr<SDL_Window, WindowCloser> window_;
  std::unique_ptr<SDL_Renderer, RendererCloser> renderer_;
  std::unique_ptr<SDL_Cursor, CursorCloser> handShape_;
  std::unique_ptr<SDL_Cursor, CursorCloser> arrowShape_;
  bool software_ = false;
  std::string rendererDescription_;
  std::uint64_t startTicks_ = 0;
  bool handCursor_ = false;
  // Events taken from SDL while waiting for the next frame, delivered with the next poll.
  std::vector<InputEvent> waiting_;
};

}  // namespace fl
