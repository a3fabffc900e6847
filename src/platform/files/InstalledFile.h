#pragma once

#include <cstddef>
#include <string>

#include "platform/files/RegularFile.h"

namespace fl {

// A file the game cannot go without, read whole: anything that keeps it from being read throws
// fl::DamagedInstallation naming the file by its full path.
class InstalledFile {
 public:
  InstalledFile() = delete;

  // The file's bytes; throws when it is missing, not a regular file, larger than `maxBytes` or
  // unreadable, and when no descriptor is left to open it.
  static std::string read(const std::string& path, std::size_t maxBytes);
  // Throws the damage `problem` ("is not a font", ...) of the file at `path`.
  [[noreturn]] static void damaged(const std::string& path, const std::string& problem);
  // `path` as the player finds it: absolute, without "." or "..".
  static std::string fullPath(const std::string& path);
  // Throws when `file`, read from `path`, failed for want of descriptors: a file the game could
  // do without is wanted all the same then, since the next one will fail too.
  static void requireDescriptors(const RegularFile::Contents& file, const std::string& path);
};

}  // namespace fl
