/*
 * Starts SDL's video, timer and event subsystems and refuses SDL's off-screen fallback. It then
 * opens a centred, resizable window and a renderer for it. RendererChoice picks the renderer kind
 * from the render-driver hint, the drivers SDL offers and what GlDriverProbe finds for the window.
 * An accelerated renderer that fails to open falls back to software. show() clears to the
 * background colour, draws the picture, presents and records the time.
 */
#include "platform/FirstWindow.h"

#include <SDL.h>

#include <iostream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/FirstPicture.h"
#include "platform/GlDriverProbe.h"
#include "platform/ProcessClock.h"
#include "platform/RendererChoice.h"

namespace fl {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS;

// Names of the render drivers SDL offers, in SDL's order; a driver whose info cannot be read is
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

FirstWindow::Video::Video() {
  if (SDL_InitSubSystem(kSubsystems) != 0) {
    throw std::runtime_error(std::string("No display to open a window on: ") + SDL_GetError());
  }
  // Without a display SDL falls back to drawing off screen, where the game would run unseen.
  const char* driver = SDL_GetCurrentVideoDriver();
  // Checked only when no video-driver hint is set, so a user who asks for offscreen explicitly
  // gets it.
  if (SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr && driver != nullptr &&
      std::string_view(driver) == "offscreen") {
    // Released before throwing, because a constructor that throws never runs its destructor.
    SDL_QuitSubSystem(kSubsystems);
    throw std::runtime_error("No display to open a window on (DISPLAY or WAYLAND_DISPLAY)");
  }
}

FirstWindow::Video::~Video() { SDL_QuitSubSystem(kSubsystems); }

void FirstWindow::WindowCloser::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

void FirstWindow::RendererCloser::operator()(SDL_Renderer* renderer) const {
  SDL_DestroyRenderer(renderer);
}

// The renderer is made only after the window exists, since the GL probe looks at the window.
// Blending is then enabled on whichever renderer resulted.
FirstWindow::FirstWindow(const WindowSettings& settings) : background_(settings.background) {
  window_.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                 SDL_WINDOWPOS_CENTERED, settings.width, settings.height,
                                 SDL_WINDOW_RESIZABLE));
  if (!window_) throw std::runtime_error(std::string("Cannot open the window: ") + SDL_GetError());
  createRenderer();
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

FirstWindow::~FirstWindow() = default;

void FirstWindow::createRenderer() {
  const char* requested = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const RendererChoice choice = RendererChoice::choose(
      {requested != nullptr ? requested : "", renderDrivers(), GlDriverProbe::find(window_.get())});
  rendererDescription_ = choice.describe();
  if (choice.kind() == RendererChoice::Kind::Software) {
    // Without this SDL puts an OpenGL texture behind the window's surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  } else {
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    // Accelerated creation failed, so the description is replaced and stderr tells why software
    // was used.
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
  // Read from the renderer actually made, so it is true on both software paths, and false if the
  // renderer's info cannot be read.
  software_ =
      SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  std::cerr << "vestrel: renderer " << rendererDescription_ << '\n';
}

void FirstWindow::show(const unsigned char* jpeg, std::size_t size) {
  SDL_Renderer* renderer = renderer_.get();
  // The background is 0xRRGGBB: for 0x336699 this sets red 0x33, green 0x66, blue 0x99, fully
  // opaque.
  SDL_SetRenderDrawColor(renderer, (background_ >> 16) & 0xFF, (background_ >> 8) & 0xFF,
                         background_ & 0xFF, 0xFF);
  SDL_RenderClear(renderer);
  if (SDL_Texture* picture = FirstPicture::decode(renderer, jpeg, size)) {
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_DestroyTexture(picture);
  }
  SDL_RenderPresent(renderer);
  // Stamped after presenting, so it marks when the picture reached the window.
  shownAt_ = ProcessClock::millisecondsSinceStart();
}

}  // namespace fl
