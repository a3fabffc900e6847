/*
 * Reads a whole regular file into a string when it is no larger than a limit. Other outcomes are
 * reported as missing, not regular, too large or failed, with errno where there is one. describe()
 * turns any outcome into a short phrase.
 */
#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace fl {

namespace {

RegularFile::Contents failed(RegularFile::Status status, int errorCode = 0) {
  return {status, {}, errorCode};
}

}  // namespace

RegularFile::Contents RegularFile::read(const std::string& path, std::size_t maxBytes) {
  // Non-blocking, so that opening a FIFO without a writer returns at once.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  // errno is read before anything else can change it; only ENOENT counts as missing.
  if (fd < 0) return failed(errno == ENOENT ? Status::Missing : Status::Failed, errno);
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    // Saved before close(), which may set errno itself.
    const int error = errno;
    ::close(fd);
    return failed(Status::Failed, error);
  }
  // Directories, devices and FIFOs are refused here, after the non-blocking open and before any
  // read.
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    return failed(Status::NotRegular);
  }
  // Refused before reserving, so the reservation never exceeds maxBytes.
  if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
    ::close(fd);
    return failed(Status::TooLarge);
  }
  Contents contents{Status::Read, {}, 0};
  contents.text.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      contents = failed(Status::Failed, errno);
      break;
    }
    // The file may have grown since it was measured.
    if (contents.text.size() + static_cast<std::size_t>(count) > maxBytes) {
      // Suppose maxBytes is 1000, fstat saw 900 and the reads bring 1200: the read that passes
      // 1000 turns the result into TooLarge and drops the text.
      contents = failed(Status::TooLarge);
      break;
    }
    contents.text.append(buffer, static_cast<std::size_t>(count));
  }
  ::close(fd);
  return contents;
}

std::string RegularFile::describe(const Contents& contents, std::size_t maxBytes) {
  switch (contents.status) {
    case Status::Read:
      return "was read";
    case Status::Missing:
      return "does not exist";
    case Status::NotRegular:
      return "is not a regular file";
    case Status::TooLarge:
      // The phrase uses the limit passed here, so callers should pass the same maxBytes they read
      // with.
      return "is larger than " + std::to_string(maxBytes) + " bytes";
    case Status::Failed:
      return "cannot be read (" + std::string(std::strerror(contents.errorCode)) + ")";
  }
  // Reached only for a status outside the enum's named values.
  return {};
}

}  // namespace fl
