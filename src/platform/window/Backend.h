#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/Rectangle.h"
#include "platform/first/WindowSettings.h"
#include "platform/input/InputEvent.h"
#include "platform/render/DrawTarget.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace fl {

// Where the runtime gets its window, clock and input: a real SDL window, or a headless stand-in
// whose clock and input the tests drive. Game code cannot tell them apart.
class Backend {
 public:
  Backend() = default;
  virtual ~Backend() = default;
  // A backend owns its window and renderer.
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;

  // Throws when no window can be had.
  virtual void open(const WindowSettings& settings) = 0;
  // Null when nothing is drawn.
  virtual SDL_Renderer* renderer() = 0;
  virtual bool softwareRenderer() const = 0;
  // The software renderer's pixels when the program may write them itself; null otherwise.
  virtual SDL_Surface* rendererPixels() = 0;
  // Which renderer draws and why, for the run report.
  virtual std::string rendererDescription() const = 0;
  // Milliseconds since `open`.
  virtual std::uint64_t now() = 0;
  virtual void poll(std::vector<InputEvent>& out) = 0;
  // Shows what was drawn on `target` in `regions` (window pixels); one covering the window shows
  // it all.
  virtual void present(const DrawTarget& target, const std::vector<Rectangle>& regions) = 0;
  // Blocks until the clock reads `dueMs` (the real backend paces frames this way).
  virtual void waitUntil(std::uint64_t dueMs) = 0;
  // Blocks until input comes or the clock reads `dueMs`: the frame loop rests this way while
  // nothing moves.
  virtual void waitForInput(std::uint64_t dueMs) = 0;
  // Takes the window off the screen for good, at once: the program is on its way out.
  virtual void hideWindow() = 0;
  // Returns false when the state cannot be had.
  virtual bool setFullScreen(bool on) = 0;
  virtual void setHandCursor(bool hand) = 0;
  virtual void outputSize(int& width, int& height) = 0;
  // Tells the player something in a box over the window; frames stand still while it is shown.
  virtual void showMessageBox(const std::string& title, const std::string& message) = 0;
};

}  // namespace fl
