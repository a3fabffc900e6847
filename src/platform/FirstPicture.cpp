#include "platform/FirstPicture.h"

#include <SDL.h>

#include <csetjmp>
#include <cstdio>

// After <cstdio>: it uses FILE without including it.
#include <jpeglib.h>

namespace fl {
namespace {

constexpr int kMaxSide = 8192;

// libjpeg's default error handler ends the process; this one jumps back to the decoder.
struct ErrorJump {
  jpeg_error_mgr manager;
  std::jmp_buf back;
};

[[noreturn]] void jumpBack(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->back, 1);
}

void ignoreMessage(j_common_ptr) {}

// Plain C state only between setjmp and longjmp: nothing here has a destructor to skip.
bool decodeInto(jpeg_decompress_struct& info, SDL_Renderer* renderer, const unsigned char* jpeg,
                std::size_t size, SDL_Texture** out) {
  ErrorJump error;
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = jumpBack;
  error.manager.output_message = ignoreMessage;
  if (setjmp(error.back) != 0) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, jpeg, static_cast<unsigned long>(size));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || info.image_width > kMaxSide ||
      info.image_height > kMaxSide) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  // Four bytes a pixel, blue first: SDL's XRGB8888 on a little-endian machine.
  info.out_color_space = JCS_EXT_BGRX;
  jpeg_start_decompress(&info);
  *out = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                           int(info.output_width), int(info.output_height));
  void* pixels = nullptr;
  int pitch = 0;
  if (*out == nullptr || SDL_LockTexture(*out, nullptr, &pixels, &pitch) != 0) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = static_cast<unsigned char*>(pixels) +
                   std::size_t(info.output_scanline) * std::size_t(pitch);
    jpeg_read_scanlines(&info, &row, 1);
  }
  SDL_UnlockTexture(*out);
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

SDL_Texture* FirstPicture::decode(SDL_Renderer* renderer, const unsigned char* jpeg,
                                  std::size_t size) {
  if (renderer == nullptr || jpeg == nullptr || size == 0) return nullptr;
  jpeg_decompress_struct info{};
  SDL_Texture* texture = nullptr;
  if (decodeInto(info, renderer, jpeg, size, &texture)) return texture;
  if (texture != nullptr) SDL_DestroyTexture(texture);
  return nullptr;
}

}  // namespace fl
