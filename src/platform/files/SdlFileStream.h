#pragma once

#include <string>

struct SDL_RWops;

namespace fl {

// A file for SDL and its libraries to read, opened close-on-exec: SDL's own opener leaves the
// descriptor to every program the game starts, and a font or a music track stays open as long as
// it is in use.
class SdlFileStream {
 public:
  SdlFileStream() = delete;

  // Null, with SDL's error saying why, when the file cannot be opened.
  static SDL_RWops* openForReading(const std::string& path);
};

}  // namespace fl
