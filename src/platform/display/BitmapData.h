#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/PictureChanges.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "platform/pixels/PackedPixels.h"
#include "platform/pixels/SurfaceRows.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace fl {

class DecodedPixels;
class PictureScaler;

// Pixels in memory (32-bit ARGB, straight alpha) and, once drawn, their texture on the renderer.
// SDL's software renderer keeps a texture as pixels in memory: there the bitmap's pixels move into
// their texture instead of being held twice, and a change shows without copying them again.
// Pictures that are only shown (atlas tiles) are kept packed, without their clear margins, until
// something writes to them or needs them whole; a texture of theirs holds a copy for as long as it
// is drawn from.
class BitmapData {
 public:
  // `fillARGB` is the initial colour of every pixel; an opaque bitmap forces its alpha to 0xFF.
  BitmapData(int width, int height, bool transparent = true, std::uint32_t fillARGB = 0xFFFFFFFF);
  ~BitmapData();
  BitmapData(const BitmapData&) = delete;
  BitmapData& operator=(const BitmapData&) = delete;

  // Pictures beyond these are refused before decoding; the game's largest atlas is far smaller.
  static constexpr long MAX_SIDE = 8192;
  static constexpr std::size_t MAX_FILE_BYTES = 64 << 20;

  // Decodes a PNG or JPEG of the program's own (see PictureDecoder) on the calling thread; null
  // when the bytes are not one or it is too large, with the reason in *why when given.
  static std::shared_ptr<BitmapData> fromBytes(const std::vector<unsigned char>& bytes,
                                               std::string* why = nullptr);
  static std::shared_ptr<BitmapData> fromBytes(const unsigned char* data, std::size_t size,
                                               std::string* why = nullptr);
  // Takes over the pixels a decoder made (on any thread); null when there are none. Main thread.
  static std::shared_ptr<BitmapData> fromPixels(DecodedPixels& pixels);
  // A transparent bitmap of packed pixels.
  static std::shared_ptr<BitmapData> fromPacked(PackedPixels pixels);

  int width() const { return width_; }
  int height() const { return height_; }
  bool transparent() const { return transparent_; }
  Rectangle rect() const { return {0, 0, double(width_), double(height_)}; }

  std::uint32_t getPixel32(int x, int y) const;
  void setPixel32(int x, int y, std::uint32_t argb);
  void fillRect(const Rectangle& rect, std::uint32_t argb);
  // `count` pixels of row `y` from column `x` on, clipped to the bitmap: for decoders.
  void setPixels(int x, int y, const std::uint32_t* argb, int count);
  // Copies a rectangle of `source` here, replacing pixels (no blending); clipped to both bitmaps.
  void copyPixels(const BitmapData& source, const Rectangle& sourceRect, Point destPoint);

  // The texture of the current pixels on `renderer`, made or refreshed when needed.
  SDL_Texture* texture(SDL_Renderer* renderer);
  bool holdsTexture() const { return texture_ != nullptr; }
  // A packed picture's texture holds a copy of its pixels: it goes after this many frames drawn
  // without it.
  static constexpr std::uint64_t UNUSED_TEXTURE_FRAMES = 30;
  // The pixels at exactly width x height: its own, or a copy scaled once, packed, and kept for the
  // next frames that ask for that size (software drawing then copies instead of scaling every
  // frame). Null for an empty size.
  const PixelRows* pixelsSized(int width, int height, bool smooth);
  // A large copy that pixelsSized will be asked for (the picture is about to come into view) is
  // made ahead, this many of its pixels a call, so that no one frame makes it whole; until it is,
  // each call asks for one more frame.
  static constexpr long PREPARED_PIXELS = 128 * 1024;
  void prepareSized(int width, int height, bool smooth);
  // How many scaled copies it keeps.
  std::size_t scaledCopies() const { return scaled_.size(); }
  // Frees every texture made on `renderer` (called before the renderer goes away).
  static void releaseTextures(SDL_Renderer* renderer);

  // Scaled copies of at most this many pixels are cheap to make again: they are kept only while
  // each frame shows their picture. The frames of an animation would otherwise keep one each.
  static constexpr long SMALL_COPY_PIXELS = 512 * 512;
  // The frame being drawn shows this bitmap.
  void noteShown() { shownInFrame_ = frame_; }
  // After each frame drawn: the small copies of the pictures it did not show go, and so do the
  // packed pictures' textures unused for UNUSED_TEXTURE_FRAMES.
  static void endFrame();

  // Never the same for two bitmaps, even after one is gone: tells pictures apart across frames.
  std::uint64_t identity() const { return identity_; }
  // Goes up with every change of the pixels.
  std::uint64_t version() const { return version_; }

  // The raw pixels, row by row (pitch = width * 4), for tests, encoders and TurnedBlender.
  const std::uint32_t* pixels();

 private:
  explicit BitmapData(SDL_Surface* surface);
  explicit BitmapData(PackedPixels packed);
  // The pixels as a surface of their own, unpacked for good.
  SDL_Surface& ownSurface();
  // A new surface with the pixels: the own one is not kept when they are packed. Null when there
  // is no memory for one.
  SDL_Surface* surfaceCopy() const;
  struct ScaledCopy;
  // The own pixels, packed or not.
  const PixelRows& ownRows();
  // The copy at that size, kept or begun.
  ScaledCopy& scaledCopy(int width, int height, bool smooth);
  // Makes at least `rows` more rows of `copy`.
  void makeRows(ScaledCopy& copy, int rows);
  void changed() {
    ++version_;
    PictureChanges::note();
  }
  // Where the renderer allows, the pixels then live in the texture (see the class comment); null
  // where it does not.
  SDL_Texture* moveIntoTexture(SDL_Renderer* renderer);
  // Owned pixels again, before the texture that holds them goes.
  void takePixelsBack();
  void dropTextures();
  void destroyTextures();

  // Null while the pixels are packed.
  SDL_Surface* surface_;
  std::optional<PackedPixels> packed_;
  // The own surface's rows, for the blender.
  SurfaceRows surfaceRows_;
  int width_;
  int height_;
  bool transparent_;
  static inline std::uint64_t identities_ = 0;
  std::uint64_t identity_ = ++identities_;
  std::uint64_t version_ = 1;
  SDL_Renderer* textureRenderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::uint64_t textureVersion_ = 0;
  std::uint64_t textureUsedInFrame_ = 0;
  // surface_ is a view of texture_'s pixels.
  bool sharesTexturePixels_ = false;
  struct ScaledCopy {
    // Null once the copy is whole.
    std::unique_ptr<PictureScaler> making;
    PackedPixels pixels{0, 0};
    int width, height;
    bool smooth;
    std::uint64_t version;
    std::uint64_t lastUse;
  };
  // A few sizes at once: one tile is often shown at two steady sizes (say, a full and a small
  // ball).
  std::vector<ScaledCopy> scaled_;
  std::uint64_t useClock_ = 0;
  static inline std::uint64_t frame_ = 1;
  std::uint64_t shownInFrame_ = 0;
};

}  // namespace fl
