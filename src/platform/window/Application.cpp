/*
 * Runs the program's frame loop. The constructor opens the backend, sizes the stage to the output
 * and registers this object as the one current application. runFrames repeats frame(), which
 * delivers input, then fires timers and polls transfers and decodes, then dispatches "enterFrame"
 * and renders. Between frames it either paces to the frame rate or, when still() finds nothing to
 * move, rests until input or the next timer. Rendering is skipped while the PictureChanges count
 * equals the one last presented. exit, loseWindow and end share the exiting_ flag, so "exiting"
 * goes out only once.
 */
#include "platform/window/Application.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "platform/display/PictureChanges.h"
#include "platform/display/RenderContext.h"
#include "platform/files/DamagedInstallation.h"
#include "platform/input/KeyboardEvent.h"
#include "platform/net/RunningTransfers.h"
#include "platform/pixels/SpareBlocks.h"
#include "platform/sound/AudioDevice.h"
#include "platform/text/TextField.h"
#include "platform/window/Capabilities.h"
#include "platform/window/RunReport.h"

namespace fl {

Application::Application(std::unique_ptr<Backend> backend, const WindowSettings& settings)
    : backend_(std::move(backend)),
      settings_(settings),
      stage_(std::make_shared<Stage>()),
      root_(std::make_shared<Sprite>()),
      pointer_(*stage_) {
  // current_ is static and RunningTransfers is set globally, so a second instance would overwrite
  // the first one's registration.
  if (current_ != nullptr) throw std::logic_error("only one application runs at a time");
  backend_->open(settings_);
  // Set only after open succeeds, so a failing open leaves no current application.
  current_ = this;
  RunningTransfers::set(&urlTransfers_, &pictureDecodes_);
  int w = 0, h = 0;
  backend_->outputSize(w, h);
  stage_->setSize(w, h);
  stage_->setFrameRate(settings_.frameRate);
  stage_->setDisplayStateHandler(
      [this](StageDisplayState state) { return changeDisplayState(state); });
  stage_->addChild(root_);
  AudioDevice::open();
}

Application::~Application() {
  AudioDevice::close();
  RunningTransfers::set(nullptr, nullptr);
  current_ = nullptr;
}

template <class F>
void Application::guarded(const char* what, F&& f) {
  try {
    f();
  } catch (const DamagedInstallation&) {
    throw;
  } catch (const std::exception& e) {
    std::cerr << "vestrel: error in " << what << ": " << e.what() << '\n';
  }
}

void Application::run() {
  try {
    runFrames();
  } catch (...) {
    exit();
    throw;
  }
}

void Application::runFrames() {
  // The period is in milliseconds; a rate of 0 or less falls back to 30 frames per second. For
  // example, 60 gives about 16.7 ms.
  const double period = 1000.0 / (settings_.frameRate > 0 ? settings_.frameRate : 30.0);
  double due = double(backend_->now());
  RunReport report(backend_->rendererDescription());
  for (int frames = 1;; ++frames) {
    frameTimes_.frameStarted();
    frame();
    frameTimes_.frameEnded();
    if (report.frameDone(frames)) exit();
    if (exiting_) return;  // without waiting for the next frame's time
    if (still()) {
      backend_->waitForInput(restEnd());
      // Pacing restarts from the end of the rest, so no burst of frames follows it.
      due = double(backend_->now());
      continue;
    }
    due += period;
    const double now = double(backend_->now());
    // After a stall, start pacing afresh instead of racing to catch up.
    if (now > due + period) due = now;
    backend_->waitUntil(std::uint64_t(due));
  }
}

bool Application::still() const {
  // Before the first present, presentedChanges_ is empty and compares unequal to any count, so the
  // loop does not rest until something has been shown.
  return !stage_->hasEventListener(Event::ENTER_FRAME) &&
         presentedChanges_ == PictureChanges::count() && !pendingDisplayState_ &&
         urlTransfers_.idle() && pictureDecodes_.idle() && !AudioDevice::awake();
}

std::uint64_t Application::restEnd() {
  const std::uint64_t longest = backend_->now() + LONGEST_REST_MS;
  // With no timer queued, the rest lasts LONGEST_REST_MS.
  return std::min(timers_.nextDue().value_or(longest), longest);
}

void Application::frame() {
  // A display state asked for early is applied in the first frame after a picture was presented.
  if (pendingDisplayState_ && presentedChanges_) {
    const StageDisplayState wanted = *pendingDisplayState_;
    pendingDisplayState_.reset();
    stage_->setDisplayState(wanted);
  }
  std::vector<InputEvent> input;
  backend_->poll(input);
  // Each event is guarded on its own, so one failing listener does not drop the events after it.
  for (const InputEvent& e : input) guarded("input", [&] { deliver(e); });
  // Once "exiting" has gone out, nothing else is to run or be drawn.
  if (exiting_) return;
  guarded("a timer", [&] { timers_.fireDue(backend_->now()); });
  guarded("a network reply", [&] { urlTransfers_.poll(); });
  guarded("a decoded picture", [&] { pictureDecodes_.poll(); });
  guarded("a frame", [&] {
    Event enterFrame(Event::ENTER_FRAME);
    stage_->dispatchEvent(enterFrame);
  });
  AudioDevice::restIfSilent(backend_->now());
  backend_->setHandCursor(pointer_.wantsHandCursor());
  render();
  SpareBlocks::release();
}

void Application::exit() {
  // Repeated calls, from QUIT, a lost window or end, do nothing after the first.
  if (exiting_) return;
  exiting_ = true;
  // Out of sight and hearing first: what "exiting" writes may wait long for the disk.
  backend_->hideWindow();
  AudioDevice::halt();
  guarded("exiting", [&] {
    Event event(Event::EXITING);
    stage_->dispatchEvent(event);
  });
}

void Application::loseWindow() {
  if (exiting_) return;
  std::cerr << "vestrel: the window is lost; the game ends\n";
  // The status is set before exit, so end reports it.
  exitStatus_ = WINDOW_LOST_STATUS;
  exit();
}

void Application::end() {
  exit();
  if (!frameTimes_.write()) std::cerr << "vestrel: the frame times could not be written\n";
  std::cout.flush();
  std::cerr.flush();
  // std::_Exit flushes no stdio buffers and runs no atexit handlers, so every C stream is flushed
  // here first.
  std::fflush(nullptr);
  std::_Exit(exitStatus_);
}

bool Application::changeDisplayState(StageDisplayState state) {
  if (state != StageDisplayState::NORMAL) {
    // Any state other than NORMAL sizes the stage to the screen at once, even when the switch
    // itself waits.
    stage_->setSize(int(Capabilities::screenResolutionX()), int(Capabilities::screenResolutionY()));
  }
  if (!presentedChanges_) {
    // Before the first present the switch is only recorded and reported as done; frame() applies
    // it later.
    pendingDisplayState_ = state;
    return true;
  }
  const bool done = backend_->setFullScreen(state != StageDisplayState::NORMAL);
  // The whole window is redrawn after the size change.
  PictureChanges::note();  // the window's picture is gone with its old size
  frames_.redrawWhole();
  return done;
}

StageView Application::view() {
  int width = 0, height = 0;
  backend_->outputSize(width, height);
  return {stage_->stageWidth(), stage_->stageHeight(), width, height};
}

void Application::deliver(const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::Kind::QUIT:
      exit();
      break;
    case InputEvent::Kind::WINDOW_LOST:
      loseWindow();
      break;
    case InputEvent::Kind::FOCUS_IN:
    case InputEvent::Kind::FOCUS_OUT: {
      Event event(e.kind == InputEvent::Kind::FOCUS_IN ? Event::FOCUS_IN : Event::FOCUS_OUT);
      stage_->dispatchEvent(event);
      break;
    }
    case InputEvent::Kind::RESIZE: {
      // The stage keeps its size; the window shows it at another scale, all of it anew.
      PictureChanges::note();
      frames_.redrawWhole();
      Event event(Event::RESIZE);
      stage_->dispatchEvent(event);
      break;
    }
    case InputEvent::Kind::EXPOSED:
      // The window lost what it showed.
      PictureChanges::note();
      frames_.redrawWhole();
      break;
    case InputEvent::Kind::KEY_DOWN:
    case InputEvent::Kind::KEY_UP: {
      // Keys go to the focused field and bubble up to the stage, so that the stage's keys
      // (Escape) work while the player types.
      const auto focus = stage_->focus();
      KeyboardEvent event(
          e.kind == InputEvent::Kind::KEY_DOWN ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP,
          unsigned(e.value));
      (focus ? static_cast<DisplayObject&>(*focus) : *stage_).dispatchEvent(event);
      if (auto field = std::dynamic_pointer_cast<TextField>(focus);
          field && e.kind == InputEvent::Kind::KEY_DOWN) {
        // The field acts on the key only after listeners have seen it, and only on key down.
        field->pressKey(unsigned(e.value));
      }
      break;
    }
    case InputEvent::Kind::TEXT_INPUT:
      if (auto field = std::dynamic_pointer_cast<TextField>(stage_->focus()))
        field->typeText(e.text);
      break;
    default:
      pointer_.handle(e, view());
      break;
  }
}

void Application::render() {
  SDL_Renderer* renderer = backend_->renderer();
  if (renderer == nullptr) return;
  // Drawing may itself note a change (a picture settling at a new scale): that earns one more.
  const std::uint64_t changes = PictureChanges::count();
  if (presentedChanges_ == changes) return;
  const StageView shown = view();
  RenderContext context(shown);
  // The previous frame's draw-call count is passed on as the expected number.
  context.expect(std::size_t(lastDrawCalls_));
  stage_->render(context, shown.toWindow(), 1.0);
  lastDrawCalls_ = context.drawCalls();
  DrawTarget target{renderer, backend_->rendererPixels(), backend_->softwareRenderer()};
  backend_->outputSize(target.width, target.height);
  const std::vector<Rectangle> drawn = frames_.draw(
      target, settings_.background, context.takeCommands(), context.takeBackstageCommands());
  // presentedChanges_ advances even when nothing was drawn, so an unchanged picture is not drawn
  // again.
  if (!drawn.empty()) backend_->present(target, drawn);
  presentedChanges_ = changes;
}

}  // namespace fl
