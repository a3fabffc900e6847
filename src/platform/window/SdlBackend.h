#pragma once

#include <memory>
#include <string>

#include "platform/first/FirstWindow.h"
#include "platform/window/Backend.h"
#include "platform/window/GameWindow.h"

struct SDL_Cursor;
union SDL_Event;

namespace fl {

// A real window drawn by the renderer that suits the machine (see GameWindow): the one the
// process entry opened, with the loading picture already on it, or one of its own.
class SdlBackend : public Backend {
 public:
  SdlBackend() = default;
  ~SdlBackend() override;

  // The next backend to open takes this window instead of opening one; its owner keeps it.
  static void takeOver(FirstWindow& window) { handedOver_ = &window; }

  void open(const WindowSettings& settings) override;
  SDL_Renderer* renderer() override { return window_->renderer(); }
  bool softwareRenderer() const override { return window_->software(); }
  SDL_Surface* rendererPixels() override;
  std::string rendererDescription() const override { return window_->rendererDescription(); }
  std::uint64_t now() override;
  void poll(std::vector<InputEvent>& out) override;
  // The software renderer draws into the window's own pixels: only the regions go to the screen.
  void present(const DrawTarget& target, const std::vector<Rectangle>& regions) override;
  // Wakes early for a close request, so that the way out is not held up by the frame pacing.
  void waitUntil(std::uint64_t dueMs) override;
  void waitForInput(std::uint64_t dueMs) override;
  // A lost window is left alone: its connection may be broken.
  void hideWindow() override;
  bool setFullScreen(bool on) override;
  void setHandCursor(bool hand) override;
  void outputSize(int& width, int& height) override;
  void showMessageBox(const std::string& title, const std::string& message) override;

 private:
  struct CursorCloser {
    void operator()(SDL_Cursor* cursor) const;
  };

  void translate(const SDL_Event& event, std::vector<InputEvent>& out);
  bool windowLost() const;

  static inline FirstWindow* handedOver_ = nullptr;
  // The process entry's window, when it is the one drawn in.
  FirstWindow* first_ = nullptr;
  std::unique_ptr<GameWindow> window_;
  std::unique_ptr<SDL_Cursor, CursorCloser> handShape_;
  std::unique_ptr<SDL_Cursor, CursorCloser> arrowShape_;
  std::uint64_t startTicks_ = 0;
  bool handCursor_ = false;
  // Events taken from SDL while waiting for the next frame, delivered with the next poll.
  std::vector<InputEvent> waiting_;
};

}  // namespace fl
