#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/display/PictureDecodes.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/StageView.h"
#include "platform/input/PointerInput.h"
#include "platform/net/UrlTransfers.h"
#include "platform/render/RegionRenderer.h"
#include "platform/window/Backend.h"
#include "platform/window/FrameTimes.h"
#include "platform/window/TimerQueue.h"

namespace fl {

// The running program: window, stage and root, the frame loop paced at the requested rate,
// the clock, the timers and the delivery of input between frames.
class Application {
 public:
  Application(std::unique_ptr<Backend> backend, const WindowSettings& settings);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The application being run, or null.
  static Application* current() { return current_; }

  Stage& stage() { return *stage_; }
  // The root display object the program adds its content to.
  const std::shared_ptr<Sprite>& root() const { return root_; }
  Backend& backend() { return *backend_; }
  TimerQueue& timers() { return timers_; }
  // The HTTP transfers, moved on once per frame.
  UrlTransfers& urlTransfers() { return urlTransfers_; }
  // Pictures decoded off the main thread, handed over once per frame.
  PictureDecodes& pictureDecodes() { return pictureDecodes_; }
  // Milliseconds since the window opened.
  std::uint64_t getTimer() { return backend_->now(); }

  // The process's exit status after the window or the connection to the display was lost.
  static constexpr int WINDOW_LOST_STATUS = 1;
  // The longest the frame loop rests without input or a timer: a window lost on the process
  // entry's connection tells no wait of SDL's.
  static constexpr std::uint64_t LONGEST_REST_MS = 1000;

  // Frames until the program is asked to end, paced at the frame rate while anything moves; while
  // nothing does, the loop rests until input comes or a timer is due. Whatever ends the frames,
  // an error too, "exiting" has gone out by the time this returns or throws.
  void run();
  // One frame: input, due timers, network replies and the pictures decoded from them,
  // "enterFrame", drawing (skipped when nothing changed).
  void frame();
  // Ends the loop without waiting for the next frame: the window goes from the screen and the
  // sound stops, then "exiting" goes to the stage, once, and a frame whose input asked for the
  // end runs and draws nothing more.
  void exit();
  bool exiting() const { return exiting_; }
  // The window is gone: the program ends as on a close, with WINDOW_LOST_STATUS.
  void loseWindow();
  // Ends the process at once, "exiting" sent first when it has not been: everything the program
  // keeps is written by then, and the sound output and the window are left to the system, whose
  // taking them down took longer than the rest of the exit. The status is 0 unless the window
  // was lost.
  [[noreturn]] void end();
  // Draw calls of the last frame drawn.
  int lastDrawCalls() const { return lastDrawCalls_; }
  // Off: every frame that changed is drawn whole, not only where it changed.
  void setRegionDrawing(bool on) { frames_.setRegionDrawing(on); }

 private:
  void runFrames();
  // Nothing would move without input or a timer: no frame listener, nothing left to draw, no
  // transfer or decoding under way, the sound device at rest.
  bool still() const;
  // The clock reading a rest lasts to: the next timer's, LONGEST_REST_MS at most.
  std::uint64_t restEnd();
  void deliver(const InputEvent& event);
  void render();
  // How the stage shows in the window as it is now.
  StageView view();
  // Full screen gives the stage the screen's size for good: a window that ends up smaller or
  // larger shows that layout scaled. A display state asked for before anything was on screen
  // waits for the first picture: the window manager's part in the switch must not delay it.
  bool changeDisplayState(StageDisplayState state);
  // A failing listener is reported and the program goes on; a damaged installation ends it.
  template <class F>
  void guarded(const char* what, F&& f);

  static inline Application* current_ = nullptr;
  std::unique_ptr<Backend> backend_;
  WindowSettings settings_;
  std::shared_ptr<Stage> stage_;
  std::shared_ptr<Sprite> root_;
  TimerQueue timers_;
  UrlTransfers urlTransfers_;
  PictureDecodes pictureDecodes_;
  PointerInput pointer_;
  FrameTimes frameTimes_ = FrameTimes::fromEnvironment();
  bool exiting_ = false;
  int exitStatus_ = 0;
  int lastDrawCalls_ = 0;
  RegionRenderer frames_;
  // The picture changes counted when the last frame was presented; empty before the first.
  std::optional<std::uint64_t> presentedChanges_;
  std::optional<StageDisplayState> pendingDisplayState_;
};

}  // namespace fl
