/*
 * Stands in for a window with an ARGB8888 surface and a software renderer drawing into it.
 * makeSurface tears down the renderer and surface before building new ones at the given size, and
 * open, resizeWindow, setFullScreen and the destructor all go through it. Queued events wait in
 * pending_ until poll drains them.
 */
#include "platform/window/HeadlessBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstring>

#include "platform/render/PixelBlender.h"
#include "platform/window/Capabilities.h"

namespace fl {

// A zero size frees the surface and renderer and builds nothing.
HeadlessBackend::~HeadlessBackend() { makeSurface(0, 0); }

void HeadlessBackend::open(const WindowSettings& settings) {
  makeSurface(settings.width, settings.height);
}

SDL_Surface* HeadlessBackend::rendererPixels() {
  // The pixels are handed out only when PixelBlender accepts the surface.
  return renderer_ != nullptr && PixelBlender::canDrawInto(*surface_) ? surface_ : nullptr;
}

void HeadlessBackend::makeSurface(int width, int height) {
  if (renderer_ != nullptr) {
    // Textures made for this renderer are released before the renderer itself is destroyed.
    BitmapData::releaseTextures(renderer_);
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
  }
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
  surface_ = nullptr;
  width_ = width;
  height_ = height;
  // Without rendering, or at a non-positive size, the surface and renderer stay null, but the size
  // is still recorded for outputSize.
  if (!render_ || width <= 0 || height <= 0) return;
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_ != nullptr) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (renderer_ != nullptr) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void HeadlessBackend::resizeWindow(int width, int height) {
  makeSurface(width, height);
  // The RESIZE event reaches the game with the next poll.
  queue({InputEvent::Kind::RESIZE});
}

void HeadlessBackend::poll(std::vector<InputEvent>& out) {
  // Appends to `out` rather than replacing what it already holds.
  out.insert(out.end(), pending_.begin(), pending_.end());
  pending_.clear();
}

bool HeadlessBackend::setFullScreen(bool on) {
  fullScreen_ = on;
  // Leaving full screen keeps the current surface size, and the call always reports success.
  if (on) {
    makeSurface(int(Capabilities::screenResolutionX()), int(Capabilities::screenResolutionY()));
  }
  return true;
}

void HeadlessBackend::outputSize(int& width, int& height) {
  width = width_;
  height = height_;
}

std::shared_ptr<BitmapData> HeadlessBackend::screenshot() const {
  if (surface_ == nullptr) return nullptr;
  auto shot = std::make_shared<BitmapData>(surface_->w, surface_->h, false, 0);
  for (int y = 0; y < surface_->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const char*>(surface_->pixels) + y * surface_->pitch);
    for (int x = 0; x < surface_->w; ++x) shot->setPixel32(x, y, row[x]);
  }
  return shot;
}

bool HeadlessBackend::saveScreenshot(const std::string& pngPath) const {
  // False when there is no surface or the PNG could not be saved.
  return surface_ != nullptr && IMG_SavePNG(surface_, pngPath.c_str()) == 0;
}

}  // namespace fl
