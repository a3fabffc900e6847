#pragma once

#include <SDL_surface.h>

#include "platform/pixels/PixelRows.h"

namespace fl {

// The rows of a 32-bit ARGB surface, every pixel of each.
class SurfaceRows final : public PixelRows {
 public:
  explicit SurfaceRows(const SDL_Surface* surface = nullptr) : surface_(surface) {}

  int width() const override { return surface_->w; }
  int height() const override { return surface_->h; }
  Row row(int y) const override {
    const auto* bytes = static_cast<const unsigned char*>(surface_->pixels);
    return {0, reinterpret_cast<const std::uint32_t*>(bytes + y * surface_->pitch), surface_->w,
            false};
  }

 private:
  const SDL_Surface* surface_;
};

}  // namespace fl
