#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fl {

// Reads files that come from outside the program (stored data, assets) without trusting them:
// only a regular file is read, never more than a given size, and a FIFO or device at the path
// neither blocks nor streams for ever.
class RegularFile {
 public:
  enum class Status {
    READ,         // text holds the whole file
    MISSING,      // nothing at the path
    NOT_REGULAR,  // a folder, FIFO, device or socket
    TOO_LARGE,    // more than the size allowed
    FAILED,       // could not be opened or read now (errorCode says why); the file may be fine
  };

  struct Contents {
    Status status = Status::MISSING;
    std::string text;
    int errorCode = 0;
  };

  // A regular file open for reading, not larger than allowed; `fd` is -1 unless the status is
  // Read. The caller closes it.
  struct Opened {
    Status status = Status::MISSING;
    int fd = -1;
    int errorCode = 0;
    std::uint64_t size = 0;
  };

  RegularFile() = delete;

  static Contents read(const std::string& path, std::size_t maxBytes);
  static Opened open(const std::string& path, std::size_t maxBytes);
  // Why a read gave nothing, for messages ("is not a regular file", "cannot be read (...)").
  static std::string describe(const Contents& contents, std::size_t maxBytes);
};

}  // namespace fl
