#include "platform/SdlBackend.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "platform/BitmapData.h"
#include "platform/Capabilities.h"
#include "platform/KeyCodes.h"

namespace fl {

SdlBackend::~SdlBackend() {
  if (renderer_ != nullptr) {
    BitmapData::releaseTextures(renderer_);
    SDL_DestroyRenderer(renderer_);
  }
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS);
}

void SdlBackend::open(const WindowSettings& settings) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
    throw std::runtime_error(std::string("No display to open a window on: ") + SDL_GetError());
  }
  SDL_DisplayMode desktop;
  if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    Capabilities::setScreenResolution(desktop.w, desktop.h);
  }
  Capabilities::setLanguage(Capabilities::languageFromEnvironment());

  window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             settings.width, settings.height, SDL_WINDOW_RESIZABLE);
  if (window_ == nullptr)
    throw std::runtime_error(std::string("Cannot open the window: ") + SDL_GetError());
  // SDL tries its accelerated drivers first and honours SDL_RENDER_DRIVER; software is the
  // fallback.
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ == nullptr)
    throw std::runtime_error(std::string("Cannot draw in the window: ") + SDL_GetError());
  SDL_RendererInfo info;
  software_ =
      SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  startTicks_ = SDL_GetTicks64();
}

std::uint64_t SdlBackend::now() { return SDL_GetTicks64() - startTicks_; }

void SdlBackend::poll(std::vector<InputEvent>& out) {
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
    switch (e.type) {
      case SDL_QUIT:
        out.push_back({InputEvent::Kind::Quit});
        break;
      case SDL_MOUSEMOTION:
        out.push_back({InputEvent::Kind::MouseMove, double(e.motion.x), double(e.motion.y)});
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) {
          out.push_back({e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::MouseDown
                                                       : InputEvent::Kind::MouseUp,
                         double(e.button.x), double(e.button.y)});
        }
        break;
      case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        const int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        if (notches != 0)
          out.push_back({InputEvent::Kind::MouseWheel, double(x), double(y), notches});
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const unsigned code = keyCodeOf(e.key.keysym.sym);
        if (code != 0) {
          out.push_back(
              {e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, 0, 0,
               int(code)});
        }
        break;
      }
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
          out.push_back({InputEvent::Kind::FocusIn});
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
          out.push_back({InputEvent::Kind::FocusOut});
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          int w = 0, h = 0;
          outputSize(w, h);
          out.push_back({InputEvent::Kind::Resize, 0, 0, w, h});
        }
        break;
      default:
        break;
    }
  }
}

void SdlBackend::present() { SDL_RenderPresent(renderer_); }

void SdlBackend::waitUntil(std::uint64_t dueMs) {
  const std::uint64_t current = now();
  if (dueMs > current) SDL_Delay(static_cast<Uint32>(dueMs - current));
}

bool SdlBackend::setFullScreen(bool on) {
  return SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

void SdlBackend::setHandCursor(bool hand) {
  if (hand == handCursor_) return;
  handCursor_ = hand;
  static SDL_Cursor* handShape = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  static SDL_Cursor* arrowShape = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  SDL_SetCursor(hand ? handShape : arrowShape);
}

void SdlBackend::outputSize(int& width, int& height) {
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0)
    SDL_GetWindowSize(window_, &width, &height);
}

}  // namespace fl
