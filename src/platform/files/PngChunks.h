#pragma once

#include <optional>
#include <string>

namespace fl {

// A PNG file's chunks walked from its signature to its end chunk without decoding a pixel: the
// cheap look at a picture that will be decoded later, which finds a file cut short, emptied or
// overwritten before the player reaches the screen that needs it.
class PngChunks {
 public:
  struct Outline {
    long width = 0;
    long height = 0;
  };

  PngChunks() = delete;

  // The picture's size; nothing, with the reason in `why`, when the file is not a PNG whose
  // chunks lead to its end chunk. Reads a few bytes a chunk.
  static std::optional<Outline> walk(const std::string& path, std::string& why);
};

}  // namespace fl
