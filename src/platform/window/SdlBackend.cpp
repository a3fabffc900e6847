/*
 * Implements Backend on SDL. open either takes over the window the process entry handed over or
 * makes its own GameWindow. It also installs the signal and X11 handlers, records the screen and
 * language, and starts the clock. SDL events pass through translate into InputEvents. Events
 * caught while waiting between frames are kept in waiting_, and poll delivers them ahead of fresh
 * ones. present shows either the whole frame or only the dirty regions of the software surface.
 * The cursors are made on first use and freed through CursorCloser.
 */
#include "platform/window/SdlBackend.h"

#include <SDL.h>

#include <utility>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/first/ErrorBox.h"
#include "platform/input/KeyCodes.h"
#include "platform/render/PixelBlender.h"
#include "platform/window/Capabilities.h"
#include "platform/window/RunReport.h"
#include "platform/window/StopSignals.h"
#include "platform/window/X11ErrorHandlers.h"

namespace fl {
namespace {

// On the stop signals' thread: SDL's queue takes events from any thread, and one pushed ends
// SDL's wait for input.
void pushQuit() {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

}  // namespace

void SdlBackend::CursorCloser::operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }

// Members are destroyed only after this body, so window_ still owns the renderer when its textures
// are released.
SdlBackend::~SdlBackend() {
  handShape_.reset();
  arrowShape_.reset();
  if (window_) BitmapData::releaseTextures(window_->renderer());
}

void SdlBackend::open(const WindowSettings& settings) {
  // The handlers are set before any window exists, and the hint keeps SDL from replacing them when
  // it starts.
  StopSignals::install(pushQuit);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Clears handedOver_, so a second backend opens a window of its own.
  first_ = std::exchange(handedOver_, nullptr);
  if (first_ != nullptr) {
    window_ = std::make_unique<GameWindow>(*first_);
    if (const auto shown = first_->shownAt()) RunReport::noteFirstPicture(*shown);
  } else {
    window_ = std::make_unique<GameWindow>(settings);
  }
  // Zero when the window is not an X11 one; no X handlers are installed then.
  if (const unsigned long xWindow = window_->x11Window()) X11ErrorHandlers::install(xWindow);
  SDL_DisplayMode desktop;
  // Only display 0 is asked. On failure the resolution is left as it was.
  if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    Capabilities::setScreenResolution(desktop.w, desktop.h);
  }
  Capabilities::setLanguage(Capabilities::languageFromEnvironment());
  // now() counts milliseconds from this point.
  startTicks_ = SDL_GetTicks64();
}

std::uint64_t SdlBackend::now() { return SDL_GetTicks64() - startTicks_; }

void SdlBackend::poll(std::vector<InputEvent>& out) {
  // Events kept during the last wait come first, so input order is kept.
  out.insert(out.end(), waiting_.begin(), waiting_.end());
  waiting_.clear();
  // A stop signal arrives as an ordinary QUIT.
  if (StopSignals::takeRequest()) out.push_back({InputEvent::Kind::QUIT});
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) translate(e, out);
  // Appended on every poll for as long as the window stays lost.
  if (windowLost()) out.push_back({InputEvent::Kind::WINDOW_LOST});
}

bool SdlBackend::windowLost() const {
  return X11ErrorHandlers::windowLost() || (first_ != nullptr && first_->lost());
}

void SdlBackend::translate(const SDL_Event& e, std::vector<InputEvent>& out) {
  switch (e.type) {
    case SDL_QUIT:
      out.push_back({InputEvent::Kind::QUIT});
      break;
    case SDL_MOUSEMOTION:
      out.push_back({InputEvent::Kind::MOUSE_MOVE, double(e.motion.x), double(e.motion.y)});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Only the left button is reported.
      if (e.button.button == SDL_BUTTON_LEFT) {
        out.push_back({e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::MOUSE_DOWN
                                                     : InputEvent::Kind::MOUSE_UP,
                       double(e.button.x), double(e.button.y)});
      }
      break;
    case SDL_MOUSEWHEEL: {
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      // The wheel is reported at the pointer's current position. A flipped y of 1 counts as -1
      // notch, and purely horizontal scrolls (y 0) are dropped.
      const int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      if (notches != 0)
        out.push_back({InputEvent::Kind::MOUSE_WHEEL, double(x), double(y), notches});
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Keys that keyCodeOf maps to 0 are dropped.
      const unsigned code = keyCodeOf(e.key.keysym.sym);
      if (code != 0) {
        out.push_back(
            {e.type == SDL_KEYDOWN ? InputEvent::Kind::KEY_DOWN : InputEvent::Kind::KEY_UP, 0, 0,
             int(code)});
      }
      break;
    }
    case SDL_TEXTINPUT:
      out.push_back({.kind = InputEvent::Kind::TEXT_INPUT, .text = e.text.text});
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
        out.push_back({InputEvent::Kind::FOCUS_IN});
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        out.push_back({InputEvent::Kind::FOCUS_OUT});
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED) out.push_back({InputEvent::Kind::EXPOSED});
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) out.push_back({InputEvent::Kind::RESIZE});
      break;
    case SDL_RENDER_TARGETS_RESET:
    // A renderer reset is reported with the same EXPOSED kind as a window exposure.
    case SDL_RENDER_DEVICE_RESET:
      out.push_back({InputEvent::Kind::EXPOSED});
      break;
    default:
      break;
  }
}

SDL_Surface* SdlBackend::rendererPixels() {
  // Only the software renderer has one. A surface in a format PixelBlender cannot draw into also
  // gives null.
  if (!window_->software()) return nullptr;
  // The surface the software renderer draws into; it follows the window's size.
  SDL_Surface* pixels = SDL_GetWindowSurface(window_->window());
  return pixels != nullptr && PixelBlender::canDrawInto(*pixels) ? pixels : nullptr;
}

void SdlBackend::present(const DrawTarget& target, const std::vector<Rectangle>& regions) {
  // One region as large as the target, e.g. 800×600 on 800×600, counts as the whole picture.
  const bool whole =
      regions.size() == 1 && regions[0].width >= target.width && regions[0].height >= target.height;
  if (!target.keepsPicture || whole) {
    SDL_RenderPresent(target.renderer);
    return;
  }
  std::vector<SDL_Rect> rects;
  rects.reserve(regions.size());
  for (const Rectangle& r : regions) {
    rects.push_back({int(r.x), int(r.y), int(r.width), int(r.height)});
  }
  // Queued drawing must reach the surface before those rectangles are copied to the screen.
  SDL_RenderFlush(target.renderer);
  SDL_UpdateWindowSurfaceRects(window_->window(), rects.data(), int(rects.size()));
}

void SdlBackend::waitUntil(std::uint64_t dueMs) {
  // Each event ends SDL's wait early, so the remaining time is worked out again on every pass.
  for (std::uint64_t current = now(); current < dueMs; current = now()) {
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, int(dueMs - current)) == 0) continue;
    translate(e, waiting_);
    // A quit stops the pacing at once; the QUIT is already in waiting_.
    if (e.type == SDL_QUIT) return;
  }
}

void SdlBackend::hideWindow() {
  if (!windowLost()) window_->hide();
}

void SdlBackend::waitForInput(std::uint64_t dueMs) {
  const std::uint64_t current = now();
  SDL_Event e;
  // Does not block when events are already waiting or the deadline has passed. At most one event
  // is taken.
  if (!waiting_.empty() || current >= dueMs) return;
  if (SDL_WaitEventTimeout(&e, int(dueMs - current)) != 0) translate(e, waiting_);
}

bool SdlBackend::setFullScreen(bool on) {
  // The first window is mapped full screen where the window manager offers it. Asked again, SDL
  // would send the request anyway and hold the frame up to 100 ms waiting for a change.
  if (on && !window_->fullScreenOffered()) return false;
  // This local `now` hides the member function within this method.
  const bool now = (SDL_GetWindowFlags(window_->window()) & SDL_WINDOW_FULLSCREEN) != 0;
  if (on == now) return true;
  // Uses desktop full screen, so the display mode is not changed.
  return SDL_SetWindowFullscreen(window_->window(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

void SdlBackend::setHandCursor(bool hand) {
  // Unchanged requests make no SDL call.
  if (hand == handCursor_) return;
  handCursor_ = hand;
  if (!handShape_) handShape_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
  if (!arrowShape_) arrowShape_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW));
  SDL_SetCursor(hand ? handShape_.get() : arrowShape_.get());
}

void SdlBackend::outputSize(int& width, int& height) {
  // Falls back to the window's size when the renderer cannot report its output.
  if (SDL_GetRendererOutputSize(window_->renderer(), &width, &height) != 0)
    SDL_GetWindowSize(window_->window(), &width, &height);
}

void SdlBackend::showMessageBox(const std::string& title, const std::string& message) {
  ErrorBox::show(title, message);
}

}  // namespace fl
