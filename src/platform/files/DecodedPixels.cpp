/*
 * Collects a decoder's output in one ARGB surface: begin creates the surface, band copies rows
 * into it, and release hands it off.
 */
#include "platform/files/DecodedPixels.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace fl {

DecodedPixels::~DecodedPixels() { SDL_FreeSurface(surface_); }

void DecodedPixels::begin(int width, int height) {
  SDL_FreeSurface(surface_);
  // A failed creation leaves surface_ null, so later bands do nothing and release returns null.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
}

void DecodedPixels::band(int top, int rows, const std::uint32_t* argb) {
  if (surface_ == nullptr || top < 0 || rows <= 0 || top + rows > surface_->h) return;
  const std::size_t rowBytes = std::size_t(surface_->w) * 4;
  auto* out = static_cast<unsigned char*>(surface_->pixels);
  // Source rows are packed at width pixels each, while surface rows lie pitch bytes apart.
  for (int y = top; y < top + rows; ++y, argb += surface_->w) {
    std::memcpy(out + std::ptrdiff_t(y) * surface_->pitch, argb, rowBytes);
  }
}

SDL_Surface* DecodedPixels::release() { return std::exchange(surface_, nullptr); }

}  // namespace fl
