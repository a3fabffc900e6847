#pragma once

#include <memory>
#include <string>

#include "platform/first/WindowSettings.h"

struct SDL_Window;
struct SDL_Renderer;
struct _XDisplay;

namespace fl {

class FirstWindow;
class RendererChoice;

// SDL's video, the game's window and the renderer that suits the machine (see RendererChoice):
// the window the process entry opened with the loading picture on it, or one of its own.
class GameWindow {
 public:
  // Opens a window of its own. Throws with a message a player can act on when there is no
  // display or nothing to draw with.
  explicit GameWindow(const WindowSettings& settings);
  // Draws in `first` from now on; `first` outlives this.
  explicit GameWindow(FirstWindow& first);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  SDL_Window* window() const { return window_.get(); }
  SDL_Renderer* renderer() const { return renderer_.get(); }
  // The window's X11 id; 0 when it is not an X11 window.
  unsigned long x11Window() const;
  // Takes the window off the screen at once.
  void hide();
  bool software() const { return software_; }
  // Whether asking for full screen makes the window so. Without a window manager to do it, SDL
  // would size its picture to the screen while the window keeps its size, and show a corner.
  bool fullScreenOffered() const { return fullScreenOffered_; }
  // Which renderer and why, as printed on stderr.
  const std::string& rendererDescription() const { return rendererDescription_; }

 private:
  // First member: SDL's video is started before, and stopped after, the window and renderer.
  struct Video {
    Video();
    ~Video();
  };
  struct WindowCloser {
    void operator()(SDL_Window* window) const;
  };
  struct RendererCloser {
    void operator()(SDL_Renderer* renderer) const;
  };

  static RendererChoice chooseRenderer(_XDisplay* display);
  void createRenderer(const RendererChoice& choice);

  Video video_;
  std::unique_ptr<SDL_Window, WindowCloser> window_;
  std::unique_ptr<SDL_Renderer, RendererCloser> renderer_;
  bool software_ = false;
  bool fullScreenOffered_ = true;
  std::string rendererDescription_;
};

}  // namespace fl
