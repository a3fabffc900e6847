#include "platform/window/GameWindow.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <iostream>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/first/FirstWindow.h"
#include "platform/window/DisplayDiagnosis.h"
#include "platform/window/GlDriverProbe.h"
#include "platform/window/RendererChoice.h"

namespace fl {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS;

std::vector<std::string> renderDrivers() {
  std::vector<std::string> names;
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0) names.emplace_back(info.name);
  }
  return names;
}

// What SDL tells of the window's X11 side; empty when the window is not on X11.
std::optional<SDL_SysWMinfo> x11InfoOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    return std::nullopt;
  }
  return info;
}

// The X connection SDL reads the window's events from; null when the window is not on X11.
Display* x11DisplayOf(SDL_Window* window) {
  const auto info = x11InfoOf(window);
  return info ? info->info.x11.display : nullptr;
}

// SDL listens to the windows it opens itself; this is the same for one it adopts.
void listenAsSdlDoes(SDL_Window* window, Window xWindow) {
  Display* display = x11DisplayOf(window);
  if (display == nullptr) return;
  XSelectInput(display, xWindow,
               FocusChangeMask | EnterWindowMask | LeaveWindowMask | ExposureMask |
                   ButtonPressMask | ButtonReleaseMask | PointerMotionMask | KeyPressMask |
                   KeyReleaseMask | PropertyChangeMask | StructureNotifyMask | KeymapStateMask);
  XFlush(display);
}

std::runtime_error noDisplay(const std::string& sdlError) {
  return std::runtime_error("No display to open a window on: " +
                            DisplayDiagnosis::describe(sdlError));
}

}  // namespace

GameWindow::Video::Video() {
  if (SDL_InitSubSystem(kSubsystems) != 0) throw noDisplay(SDL_GetError());
  // Without a display SDL falls back to drawing off screen, where the game would run unseen.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr && driver != nullptr &&
      std::string_view(driver) == "offscreen") {
    SDL_QuitSubSystem(kSubsystems);
    throw noDisplay("");
  }
}

GameWindow::Video::~Video() { SDL_QuitSubSystem(kSubsystems); }

void GameWindow::WindowCloser::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

void GameWindow::RendererCloser::operator()(SDL_Renderer* renderer) const {
  SDL_DestroyRenderer(renderer);
}

GameWindow::GameWindow(const WindowSettings& settings) {
  window_.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                 SDL_WINDOWPOS_CENTERED, settings.width, settings.height,
                                 SDL_WINDOW_RESIZABLE));
  if (!window_) throw std::runtime_error(std::string("Cannot open the window: ") + SDL_GetError());
  createRenderer(chooseRenderer(x11DisplayOf(window_.get())));
}

GameWindow::GameWindow(FirstWindow& first) : fullScreenOffered_(first.managerOffersFullScreen()) {
  const RendererChoice choice = chooseRenderer(first.display());
  // An accelerated renderer draws with OpenGL, which SDL sets up for a window it did not open
  // only when told to beforehand.
  SDL_SetHint(SDL_HINT_VIDEO_FOREIGN_WINDOW_OPENGL,
              choice.kind() == RendererChoice::Kind::ACCELERATED ? "1" : "0");
  // A window the window manager holds full screen looks to SDL like one that changed the screen's
  // mode, which SDL would minimise whenever it loses the focus.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  window_.reset(SDL_CreateWindowFrom(reinterpret_cast<const void*>(first.nativeWindow())));
  if (!window_)
    throw std::runtime_error(std::string("Cannot draw in the window: ") + SDL_GetError());
  listenAsSdlDoes(window_.get(), first.nativeWindow());
  SDL_SetWindowResizable(window_.get(), SDL_TRUE);
  createRenderer(choice);
  first.handOver();
}

GameWindow::~GameWindow() = default;

unsigned long GameWindow::x11Window() const {
  const auto info = x11InfoOf(window_.get());
  return info ? info->info.x11.window : 0;
}

void GameWindow::hide() {
  const auto info = x11InfoOf(window_.get());
  if (!info) {
    SDL_HideWindow(window_.get());
    return;
  }
  // Withdrawn straight away: SDL would first take a full-screen window out of full screen and
  // wait up to 100 ms for the window manager to do so.
  Display* display = info->info.x11.display;
  XWithdrawWindow(display, info->info.x11.window, DefaultScreen(display));
  XFlush(display);
}

RendererChoice GameWindow::chooseRenderer(_XDisplay* display) {
  const char* requested = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const char* video = SDL_GetCurrentVideoDriver();
  return RendererChoice::choose({requested != nullptr ? requested : "", renderDrivers(),
                                 GlDriverProbe::find(display), video != nullptr ? video : ""});
}

void GameWindow::createRenderer(const RendererChoice& choice) {
  if (choice.kind() == RendererChoice::Kind::ACCELERATED) {
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    rendererDescription_ = choice.describe();
  }
  if (!renderer_) {
    const RendererChoice software = choice.kind() == RendererChoice::Kind::SOFTWARE
                                        ? choice
                                        : choice.afterFailure(SDL_GetError());
    // Where the video driver can do without, SDL would otherwise put an OpenGL texture behind the
    // window's surface; where it cannot (Wayland), nothing would be shown without one.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, software.framebufferAcceleration() ? "1" : "0");
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    rendererDescription_ = software.describe();
  }
  if (!renderer_)
    throw std::runtime_error(std::string("Cannot draw in the window: ") + SDL_GetError());
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info;
  software_ =
      SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  std::cerr << "vestrel: renderer " << rendererDescription_ << '\n';
}

}  // namespace fl
