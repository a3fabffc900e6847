/*
 * Opens a file through stdio, close-on-exec, and wraps it in an SDL stream that closes the file
 * with it.
 */
#include "platform/files/SdlFileStream.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace fl {

SDL_RWops* SdlFileStream::openForReading(const std::string& path) {
  // "e": close-on-exec.
  std::FILE* file = std::fopen(path.c_str(), "rbe");
  if (file == nullptr) {
    SDL_SetError("Couldn't open %s: %s", path.c_str(), std::strerror(errno));
    return nullptr;
  }
  SDL_RWops* stream = SDL_RWFromFP(file, SDL_TRUE);
  // The stream took no ownership, so the file is closed here.
  if (stream == nullptr) std::fclose(file);
  return stream;
}

}  // namespace fl
