/*
 * A real SDL window with its renderer and input. open starts the SDL subsystems, records the
 * desktop size and the language in Capabilities, creates the window, and then creates a renderer
 * chosen by RendererChoice, falling back to software. poll first hands over the events that
 * waitUntil parked in waiting_ while it slept between frames, then drains SDL's queue; both paths
 * go through translate. The window, renderer and cursors are held in unique_ptrs with closers, and
 * the destructor frees them in a fixed order before it quits SDL.
 */
#include "platform/SdlBackend.h"

#include <SDL.h>

#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/BitmapData.h"
#include "platform/Capabilities.h"
#include "platform/GlDriverProbe.h"
#include "platform/KeyCodes.h"
#include "platform/RendererChoice.h"

namespace fl {
namespace {

// The same mask is used to start and to quit, so the destructor undoes exactly what open started.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS;

// The names of SDL's render drivers in SDL's index order; a driver whose info cannot be read is
// left out.
std::vector<std::string> renderDrivers() {
  std::vector<std::string> names;
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0) names.emplace_back(info.name);
  }
  return names;
}

}  // namespace

void SdlBackend::WindowCloser::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

// SDL frees a renderer's textures along with it, so every BitmapData texture made on this renderer
// is let go first, leaving no bitmap holding a freed texture.
void SdlBackend::RendererCloser::operator()(SDL_Renderer* renderer) const {
  BitmapData::releaseTextures(renderer);
  SDL_DestroyRenderer(renderer);
}

void SdlBackend::CursorCloser::operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }

// Explicit resets fix the order whatever the member order is: cursors first, then the renderer,
// which draws into the window, then the window, and all of them before the subsystems quit.
SdlBackend::~SdlBackend() {
  handShape_.reset();
  arrowShape_.reset();
  renderer_.reset();
  window_.reset();
  // This is true only once open has got past SDL_InitSubSystem; if open was never called or failed
  // there, nothing is quit.
  if (videoStarted_) SDL_QuitSubSystem(kSubsystems);
}

void SdlBackend::open(const WindowSettings& settings) {
  if (SDL_InitSubSystem(kSubsystems) != 0) {
    throw std::runtime_error(std::string("No display to open a window on: ") + SDL_GetError());
  }
  videoStarted_ = true;
  SDL_DisplayMode desktop;
  // This reads display 0; on failure Capabilities keeps the resolution it had.
  if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    Capabilities::setScreenResolution(desktop.w, desktop.h);
  }
  Capabilities::setLanguage(Capabilities::languageFromEnvironment());

  window_.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                 SDL_WINDOWPOS_CENTERED, settings.width, settings.height,
                                 SDL_WINDOW_RESIZABLE));
  if (!window_) throw std::runtime_error(std::string("Cannot open the window: ") + SDL_GetError());
  // The renderer needs the window to exist, since the GL driver probe runs on it.
  createRenderer();
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
  // now() counts from this point, so the backend's clock reads 0 when the window is ready.
  startTicks_ = SDL_GetTicks64();
}

void SdlBackend::createRenderer() {
  // A driver named through SDL's render-driver hint is passed on as the requested one; an unset
  // hint is passed as an empty name.
  const char* requested = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const RendererChoice choice = RendererChoice::choose(
      {requested != nullptr ? requested : "", renderDrivers(), GlDriverProbe::find(window_.get())});
  rendererDescription_ = choice.describe();
  if (choice.kind() == RendererChoice::Kind::Software) {
    // Without this SDL puts an OpenGL texture behind the window's surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  } else {
    // Index -1 lets SDL pick the first driver that supports the flags.
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    // If the accelerated renderer fails, the description records why, and a software renderer is
    // made the same way as in the branch above.
    if (!renderer_) {
      rendererDescription_ =
          std::string("software: the accelerated renderer failed (") + SDL_GetError() + ")";
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    }
  }
  if (!renderer_)
    throw std::runtime_error(std::string("Cannot draw in the window: ") + SDL_GetError());
  SDL_RendererInfo info;
  // software_ reflects the renderer actually made, not the choice; it is false if the renderer's
  // info cannot be read.
  software_ =
      SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  std::cerr << "vestrel: renderer " << rendererDescription_ << '\n';
}

std::uint64_t SdlBackend::now() { return SDL_GetTicks64() - startTicks_; }

void SdlBackend::poll(std::vector<InputEvent>& out) {
  // Parked events go out before newer ones, so the order in which they arrived is kept.
  out.insert(out.end(), waiting_.begin(), waiting_.end());
  waiting_.clear();
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) translate(e, out);
}

void SdlBackend::translate(const SDL_Event& e, std::vector<InputEvent>& out) {
  switch (e.type) {
    case SDL_QUIT:
      out.push_back({InputEvent::Kind::Quit});
      break;
    case SDL_MOUSEMOTION:
      out.push_back({InputEvent::Kind::MouseMove, double(e.motion.x), double(e.motion.y)});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Only the left button is reported; other buttons are dropped.
      if (e.button.button == SDL_BUTTON_LEFT) {
        out.push_back({e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::MouseDown
                                                     : InputEvent::Kind::MouseUp,
                       double(e.button.x), double(e.button.y)});
      }
      break;
    case SDL_MOUSEWHEEL: {
      int x = 0, y = 0;
      // The wheel event is given the pointer position read at the moment it is translated.
      SDL_GetMouseState(&x, &y);
      // A flipped wheel is negated so that the sign always means the same physical direction: y =
      // 1 when flipped gives -1. Events with no vertical movement are dropped.
      const int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      if (notches != 0)
        out.push_back({InputEvent::Kind::MouseWheel, double(x), double(y), notches});
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Keys that keyCodeOf maps to 0 are dropped.
      const unsigned code = keyCodeOf(e.key.keysym.sym);
      if (code != 0) {
        out.push_back({e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp,
                       0, 0, int(code)});
      }
      break;
    }
    case SDL_TEXTINPUT:
      out.push_back({.kind = InputEvent::Kind::TextInput, .text = e.text.text});
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
        out.push_back({InputEvent::Kind::FocusIn});
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) out.push_back({InputEvent::Kind::FocusOut});
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED) out.push_back({InputEvent::Kind::Exposed});
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        int w = 0, h = 0;
        outputSize(w, h);
        // Resize carries the renderer's output size in pixels, which outputSize takes from the
        // window only as a fallback.
        out.push_back({InputEvent::Kind::Resize, 0, 0, w, h});
      }
      break;
    // A lost render target or device is reported the same way as an exposure.
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      out.push_back({InputEvent::Kind::Exposed});
      break;
    default:
      break;
  }
}

void SdlBackend::present() { SDL_RenderPresent(renderer_.get()); }

void SdlBackend::waitUntil(std::uint64_t dueMs) {
  // The loop re-reads the clock after every wakeup, so a timeout or an unhandled event just checks
  // again until dueMs is reached.
  for (std::uint64_t current = now(); current < dueMs; current = now()) {
    SDL_Event e;
    // The wait is always for the remaining time: due at 1016 with now at 1000, it waits up to 16
    // ms. Each event is queued in waiting_ for the next poll.
    if (SDL_WaitEventTimeout(&e, int(dueMs - current)) == 0) continue;
    translate(e, waiting_);
    // The backend returns as soon as it sees a close request, before the frame is due.
    if (e.type == SDL_QUIT) return;
  }
}

bool SdlBackend::setFullScreen(bool on) {
  // Full screen uses the desktop mode, so the display mode does not change; the result is true on
  // success.
  return SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

void SdlBackend::setHandCursor(bool hand) {
  // A repeated request changes nothing; handCursor_ starts false, so a first request for the arrow
  // does nothing.
  if (hand == handCursor_) return;
  handCursor_ = hand;
  // Both cursors are made once, on first use, and are kept until the backend is destroyed.
  if (!handShape_) handShape_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
  if (!arrowShape_) arrowShape_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW));
  SDL_SetCursor(hand ? handShape_.get() : arrowShape_.get());
}

void SdlBackend::outputSize(int& width, int& height) {
  // If the renderer cannot report its size, the window size is used.
  if (SDL_GetRendererOutputSize(renderer_.get(), &width, &height) != 0)
    SDL_GetWindowSize(window_.get(), &width, &height);
}

}  // namespace fl
