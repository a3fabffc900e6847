#pragma once

#include <cstdint>

#include "platform/first/PictureBands.h"

struct SDL_Surface;

namespace fl {

// A decoded picture in memory of its own (32-bit ARGB), filled by a decoder on any thread. It
// becomes a BitmapData on the main thread only: bitmaps belong to the display list.
class DecodedPixels : public PictureBands {
 public:
  DecodedPixels() = default;
  ~DecodedPixels() override;
  DecodedPixels(const DecodedPixels&) = delete;
  DecodedPixels& operator=(const DecodedPixels&) = delete;

  void begin(int width, int height) override;
  void band(int top, int rows, const std::uint32_t* argb) override;
  // The pixels, handed over to the caller; null when none were made (nothing decoded, or no
  // memory for them).
  SDL_Surface* release();

 private:
  SDL_Surface* surface_ = nullptr;
};

}  // namespace fl
