/*
 * Encodes a cairo picture as JPEG through SDL_image, then turns the bytes into C++ source defining
 * kBackCppJpeg and kBackCppJpegSize. encodeJpeg wraps cairo's pixel memory in an SDL surface
 * rather than copying it, so the picture must stay alive until encoding ends.
 */
#include "output/EmbeddedJpeg.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace assetgen {

namespace {

// Lets unique_ptr free the SDL wrapper; freeing it leaves cairo's pixel memory alone, since SDL
// did not allocate it.
struct SdlSurfaceRelease {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

}  // namespace

Bytes encodeJpeg(const SurfacePtr& picture, int quality) {
  cairo_surface_t* source = picture.get();
  // cairo's ARGB32 is a native-endian 32-bit pixel, which is SDL's ARGB8888.
  std::unique_ptr<SDL_Surface, SdlSurfaceRelease> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      cairo_image_surface_get_data(source), cairo_image_surface_get_width(source),
      cairo_image_surface_get_height(source), 32, cairo_image_surface_get_stride(source),
      SDL_PIXELFORMAT_ARGB8888));
  if (!surface) throw std::runtime_error(std::string("cannot wrap the picture: ") + SDL_GetError());

  // Large enough for any 1024 x 600 picture at any quality.
  Bytes buffer(8u << 20);
  // A fixed-size memory stream: the encoder can write at most buffer.size() bytes into it.
  SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
  // The 0 keeps ownership of the stream here, so it is closed by hand on both the failing and the
  // succeeding path.
  if (out == nullptr || IMG_SaveJPG_RW(surface.get(), out, 0, quality) != 0) {
    if (out != nullptr) SDL_RWclose(out);
    throw std::runtime_error(std::string("cannot encode the JPEG: ") + IMG_GetError());
  }
  // The stream position after writing is the encoded length, which the buffer is cut down to.
  const Sint64 size = SDL_RWtell(out);
  SDL_RWclose(out);
  buffer.resize(static_cast<std::size_t>(size));
  return buffer;
}

std::string embeddedPictureSource(const Bytes& jpeg) {
  std::string text =
      "#include <cstddef>\n"
      "namespace tavrin::core {\n"
      "extern const unsigned char kBackCppJpeg[];\n"
      "extern const std::size_t kBackCppJpegSize;\n"
      "const unsigned char kBackCppJpeg[] = {";
  // Each byte takes at most five characters, as in " 255,", plus the line breaks and the closing
  // text.
  text.reserve(text.size() + jpeg.size() * 5 + 200);
  char number[8];
  for (std::size_t i = 0; i < jpeg.size(); ++i) {
    // Twenty bytes per line, each line indented.
    if (i % 20 == 0) text += "\n   ";
    std::snprintf(number, sizeof number, " %u,", static_cast<unsigned>(jpeg[i]));
    text += number;
  }
  text +=
      "\n};\n"
      "const std::size_t kBackCppJpegSize = sizeof(kBackCppJpeg);\n"
      "}  // namespace tavrin::core\n";
  return text;
}

}  // namespace assetgen
