#pragma once

#include <SDL_surface.h>

#include <cstdint>

namespace fl {

// The rows of a 32-bit surface to write into, locked for as long as this lives where SDL asks for
// it. Nothing may be written when it could not be locked.
class SurfaceLock {
 public:
  explicit SurfaceLock(SDL_Surface& surface)
      : surface_(surface), locked_(SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) == 0) {}
  ~SurfaceLock() {
    if (locked_) SDL_UnlockSurface(&surface_);
  }
  SurfaceLock(const SurfaceLock&) = delete;
  SurfaceLock& operator=(const SurfaceLock&) = delete;

  bool writable() const { return locked_ || !SDL_MUSTLOCK(&surface_); }
  std::uint32_t* row(int y) const {
    return reinterpret_cast<std::uint32_t*>(static_cast<char*>(surface_.pixels) +
                                            y * surface_.pitch);
  }

 private:
  SDL_Surface& surface_;
  bool locked_;
};

}  // namespace fl
