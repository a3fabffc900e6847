#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "platform/WindowSettings.h"

struct SDL_Window;
struct SDL_Renderer;

namespace fl {

// SDL's video, the window and the renderer that suits the machine (see RendererChoice): what a
// first picture needs. The process entry opens it before the rest of the program is loaded and
// hands it over; the program's backend opens its own when none was handed over.
class FirstWindow {
 public:
  // Throws with a message a player can act on when there is no display or nothing to draw with.
  explicit FirstWindow(const WindowSettings& settings);
  ~FirstWindow();
  FirstWindow(const FirstWindow&) = delete;
  FirstWindow& operator=(const FirstWindow&) = delete;

  // Draws a JPEG over the whole window and presents it; one that does not decode leaves the
  // window in its background colour.
  void show(const unsigned char* jpeg, std::size_t size);

  SDL_Window* window() const { return window_.get(); }
  SDL_Renderer* renderer() const { return renderer_.get(); }
  bool software() const { return software_; }
  // Which renderer and why, as printed on stderr.
  const std::string& rendererDescription() const { return rendererDescription_; }
  // When show() presented, in milliseconds since the process started.
  std::optional<double> shownAt() const { return shownAt_; }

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

  void createRenderer();

  Video video_;
  std::unique_ptr<SDL_Window, WindowCloser> window_;
  std::unique_ptr<SDL_Renderer, RendererCloser> renderer_;
  bool software_ = false;
  std::string rendererDescription_;
  std::uint32_t background_;
  std::optional<double> shownAt_;
};

}  // namespace fl
