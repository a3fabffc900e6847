/*
 * Reads the files the game ships with and turns any failure into a DamagedInstallation. The
 * exception carries the file's full path and a message that fits the cause.
 */
#include "platform/files/InstalledFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/files/DamagedInstallation.h"

namespace fl {

std::string InstalledFile::read(const std::string& path, std::size_t maxBytes) {
  RegularFile::Contents file = RegularFile::read(path, maxBytes);
  if (file.status == RegularFile::Status::READ) return std::move(file.text);
  // A lack of descriptors is checked first, so that case throws its own message rather than
  // reporting damage.
  requireDescriptors(file, path);
  damaged(path, RegularFile::describe(file, maxBytes));
}

void InstalledFile::damaged(const std::string& path, const std::string& problem) {
  throw DamagedInstallation("file " + fullPath(path), problem);
}

std::string InstalledFile::fullPath(const std::string& path) {
  std::error_code ignored;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
  // If absolute fails, the given path is normalised as it stands.
  return (absolute.empty() ? std::filesystem::path(path) : absolute).lexically_normal().string();
}

void InstalledFile::requireDescriptors(const RegularFile::Contents& file, const std::string& path) {
  if (file.status == RegularFile::Status::FAILED &&
      (file.errorCode == EMFILE || file.errorCode == ENFILE)) {
    throw DamagedInstallation::outOfDescriptors(fullPath(path), std::strerror(file.errorCode));
  }
}

}  // namespace fl
