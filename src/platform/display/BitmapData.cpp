/*
 * Holds a picture's pixels either as an SDL surface or as PackedPixels; ownSurface unpacks them
 * into a surface of its own the first time they are written. Per renderer it keeps one texture,
 * reused while textureVersion_ equals version_, and up to four scaled copies that PictureScaler
 * builds row by row. Three static sets track all live bitmaps, the bitmaps holding small scaled
 * copies, and the packed bitmaps holding a texture copy. endFrame prunes the last two once per
 * frame, and releaseTextures frees textures before their renderer goes. On a software renderer the
 * surface may become a view of a streaming texture's pixels, which takePixelsBack undoes.
 */
#include "platform/display/BitmapData.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <unordered_set>

#include "platform/files/DecodedPixels.h"
#include "platform/files/PictureDecoder.h"
#include "platform/pixels/PictureScaler.h"

namespace fl {
namespace {

// Every live bitmap, so that textures can be freed before their renderer goes.
std::unordered_set<BitmapData*>& liveBitmaps() {
  // Each constructor inserts and the destructor erases, so the set holds only live objects.
  static std::unordered_set<BitmapData*> live;
  return live;
}

// Cheap to scale again (see SMALL_COPY_PIXELS).
bool isSmall(int width, int height) {
  // The product is taken as long so that sizes like 50000 by 50000 do not overflow int.
  return long(width) * height <= BitmapData::SMALL_COPY_PIXELS;
}

// The bitmaps holding small scaled copies.
std::unordered_set<BitmapData*>& withSmallCopies() {
  static std::unordered_set<BitmapData*> holders;
  return holders;
}

// The packed bitmaps holding a texture.
std::unordered_set<BitmapData*>& withTextureCopies() {
  static std::unordered_set<BitmapData*> holders;
  return holders;
}

SDL_Surface* newSurface(int width, int height) {
  // Negative sizes are clamped to 0; a failed allocation throws rather than returning null.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 0), std::max(height, 0), 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
  if (s == nullptr)
    throw std::runtime_error(std::string("cannot make a bitmap: ") + SDL_GetError());
  // With no blending, a blit copies alpha as it is instead of compositing.
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
  return s;
}

}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillARGB)
    : BitmapData(newSurface(width, height)) {
  transparent_ = transparent;
  fillRect(rect(), fillARGB);
}

BitmapData::BitmapData(SDL_Surface* surface)
    : surface_(surface), width_(surface->w), height_(surface->h), transparent_(true) {
  liveBitmaps().insert(this);
}

BitmapData::BitmapData(PackedPixels packed)
    : surface_(nullptr),
      packed_(std::move(packed)),
      width_(packed_->width()),
      height_(packed_->height()),
      transparent_(true) {
  liveBitmaps().insert(this);
}

BitmapData::~BitmapData() {
  // Leaving all three sets means endFrame and releaseTextures never reach a destroyed bitmap.
  liveBitmaps().erase(this);
  withSmallCopies().erase(this);
  withTextureCopies().erase(this);
  // The view of a texture's pixels goes before the texture.
  SDL_FreeSurface(surface_);
  destroyTextures();
}

std::shared_ptr<BitmapData> BitmapData::fromBytes(const std::vector<unsigned char>& bytes,
                                                  std::string* why) {
  return fromBytes(bytes.data(), bytes.size(), why);
}

std::shared_ptr<BitmapData> BitmapData::fromBytes(const unsigned char* data, std::size_t size,
                                                  std::string* why) {
  DecodedPixels pixels;
  if (!PictureDecoder::decode(data, size, DecodeLimits{}, pixels, why)) return nullptr;
  auto bitmap = fromPixels(pixels);
  // Decoding succeeded but gave no surface, which is reported as a lack of memory; why is
  // optional.
  if (!bitmap && why) *why = "cannot be decoded: no memory for its pixels";
  return bitmap;
}

std::shared_ptr<BitmapData> BitmapData::fromPacked(PackedPixels pixels) {
  return std::shared_ptr<BitmapData>(new BitmapData(std::move(pixels)));
}

std::shared_ptr<BitmapData> BitmapData::fromPixels(DecodedPixels& pixels) {
  SDL_Surface* surface = pixels.release();
  if (surface == nullptr) return nullptr;
  SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
  return std::shared_ptr<BitmapData>(new BitmapData(surface));
}

SDL_Surface& BitmapData::ownSurface() {
  // The first write to a packed bitmap unpacks it once and drops the packed rows; later calls
  // return the same surface.
  if (surface_ == nullptr) {
    surface_ = newSurface(width_, height_);
    packed_->unpackInto(*surface_);
    packed_.reset();
  }
  return *surface_;
}

// The caller owns the copy, which is null when allocation fails; this bitmap is left as it was.
SDL_Surface* BitmapData::surfaceCopy() const {
  SDL_Surface* copy =
      SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (copy == nullptr) return nullptr;
  SDL_SetSurfaceBlendMode(copy, SDL_BLENDMODE_NONE);
  if (packed_) {
    packed_->unpackInto(*copy);
  } else {
    SDL_BlitSurface(surface_, nullptr, copy, nullptr);
  }
  return copy;
}

const std::uint32_t* BitmapData::pixels() {
  return static_cast<const std::uint32_t*>(ownSurface().pixels);
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
  // Reads outside the bitmap give 0.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  if (packed_) return packed_->pixel(x, y);
  // pitch is in bytes, so dividing by 4 gives the row stride in pixels: a pitch of 400 means 100.
  return static_cast<const std::uint32_t*>(surface_->pixels)[y * (surface_->pitch / 4) + x];
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  if (!transparent_) argb |= 0xFF000000u;
  SDL_Surface& surface = ownSurface();
  static_cast<std::uint32_t*>(surface.pixels)[y * (surface.pitch / 4) + x] = argb;
  changed();
}

void BitmapData::setPixels(int x, int y, const std::uint32_t* argb, int count) {
  if (y < 0 || y >= height_) return;
  // A negative x skips source pixels: x = -3 with count 10 writes 7 pixels from column 0, starting
  // at the fourth source pixel.
  if (x < 0) {
    argb -= x;
    count += x;
    x = 0;
  }
  // Clipped at the right edge: width 100, x 95, count 10 writes 5.
  count = std::min(count, width_ - x);
  if (count <= 0) return;
  SDL_Surface& surface = ownSurface();
  auto* row = static_cast<std::uint32_t*>(surface.pixels) + y * (surface.pitch / 4) + x;
  std::copy(argb, argb + count, row);
  if (!transparent_) {
    for (int i = 0; i < count; ++i) row[i] |= 0xFF000000u;
  }
  changed();
}

void BitmapData::fillRect(const Rectangle& r, std::uint32_t argb) {
  if (!transparent_) argb |= 0xFF000000u;
  // The origin is floored and the size truncated; SDL_FillRect clips the area to the surface.
  SDL_Rect area{int(std::floor(r.x)), int(std::floor(r.y)), int(r.width), int(r.height)};
  SDL_FillRect(&ownSurface(), &area, argb);
  changed();
}

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect,
                            Point destPoint) {
  SDL_Rect from{int(sourceRect.x), int(sourceRect.y), int(sourceRect.width),
                int(sourceRect.height)};
  SDL_Rect to{int(destPoint.x), int(destPoint.y), 0, 0};
  // A negative origin would shift the copy rather than clip it.
  if (from.x < 0) {
    to.x -= from.x;
    from.w += from.x;
    from.x = 0;
  }
  if (from.y < 0) {
    to.y -= from.y;
    from.h += from.y;
    from.y = 0;
  }
  if (from.w <= 0 || from.h <= 0) return;
  // A packed source is unpacked for the copy only.
  SDL_Surface* unpacked = source.surface_ == nullptr ? source.surfaceCopy() : nullptr;
  SDL_Surface* pixels = unpacked != nullptr ? unpacked : source.surface_;
  // Null here only when the unpacked copy could not be allocated; the copy is then skipped.
  if (pixels == nullptr) return;
  SDL_BlitSurface(pixels, &from, &ownSurface(), &to);
  SDL_FreeSurface(unpacked);
  changed();
}

SDL_Texture* BitmapData::texture(SDL_Renderer* renderer) {
  // A texture belongs to one renderer; asking with another renderer drops it and builds a new one.
  if (textureRenderer_ != renderer) dropTextures();
  // endFrame ages texture copies by this frame number.
  textureUsedInFrame_ = frame_;
  // When the surface is a view of the texture's pixels, the texture is returned without a version
  // check.
  if (texture_ != nullptr && (sharesTexturePixels_ || textureVersion_ == version_)) return texture_;
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (packed_) {
    // Packed pixels stay packed: the texture gets a copy, let go once the picture goes without it
    // (a picture scaled in and then shown at its size). The packed rows often share an atlas's
    // store, which unpacking would not free.
    SDL_Surface* copy = surfaceCopy();
    texture_ = copy != nullptr ? SDL_CreateTextureFromSurface(renderer, copy) : nullptr;
    SDL_FreeSurface(copy);
    // Registered so that endFrame can free the copy once it has gone UNUSED_TEXTURE_FRAMES frames
    // without use.
    withTextureCopies().insert(this);
  } else {
    SDL_RendererInfo info;
    const bool software =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // On a software renderer the pixels are moved into a streaming texture if possible; otherwise,
    // or if that fails, the texture is a plain copy.
    texture_ = software ? moveIntoTexture(renderer) : nullptr;
    if (texture_ == nullptr) texture_ = SDL_CreateTextureFromSurface(renderer, surface_);
  }
  // Textures blend when drawn, while the surfaces themselves use no blending.
  if (texture_ != nullptr) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  textureRenderer_ = renderer;
  // A null texture is retried on the next call, since the early return needs a texture.
  textureVersion_ = version_;
  return texture_;
}

SDL_Texture* BitmapData::moveIntoTexture(SDL_Renderer* renderer) {
  SDL_Texture* made = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_STREAMING, width_, height_);
  SDL_Surface* inTexture = nullptr;
  // On failure nothing has changed, and texture() falls back to a plain copy.
  if (made == nullptr || SDL_LockTextureToSurface(made, nullptr, &inTexture) != 0) {
    if (made != nullptr) SDL_DestroyTexture(made);
    return nullptr;
  }
  SDL_BlitSurface(surface_, nullptr, inTexture, nullptr);
  // A surface over the texture's pixel memory, using the texture's pitch; it replaces surface_
  // below, and the old surface is freed.
  SDL_Surface* shared = SDL_CreateRGBSurfaceWithFormatFrom(
      inTexture->pixels, width_, height_, 32, inTexture->pitch, SDL_PIXELFORMAT_ARGB8888);
  SDL_UnlockTexture(made);
  // Without the shared view the texture is a plain copy, as on any other renderer.
  if (shared == nullptr) return made;
  SDL_SetSurfaceBlendMode(shared, SDL_BLENDMODE_NONE);
  SDL_FreeSurface(surface_);
  surface_ = shared;
  sharesTexturePixels_ = true;
  return made;
}

void BitmapData::takePixelsBack() {
  // Copies the pixels into a new surface of its own, so that the bitmap no longer points into
  // texture memory when the texture is destroyed.
  if (!sharesTexturePixels_) return;
  SDL_Surface* own = newSurface(width_, height_);
  SDL_BlitSurface(surface_, nullptr, own, nullptr);
  SDL_FreeSurface(surface_);
  surface_ = own;
  sharesTexturePixels_ = false;
}

const PixelRows& BitmapData::ownRows() {
  if (packed_) return *packed_;
  // Rebuilt on every call, so the rows follow whichever surface surface_ holds now.
  surfaceRows_ = SurfaceRows(surface_);
  return surfaceRows_;
}

const PixelRows* BitmapData::pixelsSized(int width, int height, bool smooth) {
  if (width <= 0 || height <= 0) return nullptr;
  // At its own size the bitmap's own rows are used, with no copy.
  if (width == width_ && height == height_) return &ownRows();
  ScaledCopy& copy = scaledCopy(width, height, smooth);
  // All rows are asked for, so the copy is whole; small copies join the set that endFrame prunes.
  makeRows(copy, height);
  if (isSmall(width, height)) withSmallCopies().insert(this);
  return &copy.pixels;
}

void BitmapData::prepareSized(int width, int height, bool smooth) {
  // Small copies are cheap and left to pixelsSized; only larger ones are prepared ahead.
  if (width <= 0 || height <= 0 || isSmall(width, height)) return;
  if (width == width_ && height == height_) return;
  ScaledCopy& copy = scaledCopy(width, height, smooth);
  // Each call makes about PREPARED_PIXELS pixels of rows and at least one row: a width of 2000
  // gets PREPARED_PIXELS / 2000 rows.
  makeRows(copy, int(std::max(1L, PREPARED_PIXELS / width)));
  // A still screen would otherwise leave it half made until the picture shows.
  if (copy.making) PictureChanges::note();
}

BitmapData::ScaledCopy& BitmapData::scaledCopy(int width, int height, bool smooth) {
  // The clock ticks on each lookup, and lastUse records when each copy was last wanted.
  ++useClock_;
  for (auto it = scaled_.begin(); it != scaled_.end(); ++it) {
    if (it->width != width || it->height != height || it->smooth != smooth) continue;
    if (it->version == version_) {
      it->lastUse = useClock_;
      return *it;
    }
    // A copy of the same size made from older pixels is dropped and remade; the erase invalidates
    // the iterator, so the loop stops.
    scaled_.erase(it);
    break;
  }
  constexpr std::size_t kMaxScaledCopies = 4;
  // With four copies already, the one used longest ago is evicted.
  if (scaled_.size() >= kMaxScaledCopies) {
    scaled_.erase(
        std::min_element(scaled_.begin(), scaled_.end(),
                         [](const auto& a, const auto& b) { return a.lastUse < b.lastUse; }));
  }
  auto scaler = std::make_unique<PictureScaler>(ownRows(), width, height, smooth);
  // The pixels stay empty until the scaler has made every row.
  scaled_.push_back(
      {std::move(scaler), PackedPixels(0, 0), width, height, smooth, version_, useClock_});
  return scaled_.back();
}

void BitmapData::makeRows(ScaledCopy& copy, int rows) {
  // A finished copy has no scaler left, so there is nothing to do.
  if (!copy.making) return;
  copy.making->make(ownRows(), rows);
  if (!copy.making->whole()) return;
  // Once the copy is whole, its rows are moved into pixels and the scaler is freed.
  copy.pixels = copy.making->take();
  copy.making.reset();
}

void BitmapData::dropTextures() {
  // The pixels are taken back before the texture they may point into is destroyed.
  takePixelsBack();
  destroyTextures();
}

void BitmapData::destroyTextures() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  textureRenderer_ = nullptr;
}

void BitmapData::endFrame() {
  auto& holders = withSmallCopies();
  for (auto it = holders.begin(); it != holders.end();) {
    BitmapData& bitmap = **it;
    // Bitmaps shown this frame keep their small copies.
    if (bitmap.shownInFrame_ == frame_) {
      ++it;
      continue;
    }
    // Only small copies go; large ones stay until they are evicted or go stale.
    std::erase_if(bitmap.scaled_,
                  [](const ScaledCopy& copy) { return isSmall(copy.width, copy.height); });
    it = holders.erase(it);
  }
  auto& textured = withTextureCopies();
  for (auto it = textured.begin(); it != textured.end();) {
    BitmapData& bitmap = **it;
    // A bitmap that has since been unpacked or has lost its texture just leaves the set.
    const bool copied = bitmap.packed_ && bitmap.texture_ != nullptr;
    // The copy is kept while fewer than UNUSED_TEXTURE_FRAMES frames have passed since its last
    // texture() call.
    if (copied && frame_ - bitmap.textureUsedInFrame_ < UNUSED_TEXTURE_FRAMES) {
      ++it;
      continue;
    }
    if (copied) bitmap.destroyTextures();
    it = textured.erase(it);
  }
  // The frame number advances after pruning, once per call.
  ++frame_;
}

void BitmapData::releaseTextures(SDL_Renderer* renderer) {
  for (BitmapData* b : liveBitmaps()) {
    // Only textures made on this renderer are dropped; textures on other renderers stay.
    if (b->textureRenderer_ == renderer) b->dropTextures();
  }
}

}  // namespace fl
