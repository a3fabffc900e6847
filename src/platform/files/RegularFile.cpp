/*
 * Reads a file only when it is regular and within a size limit. open checks the opened descriptor,
 * read builds on it and keeps counting, and describe turns each status into a message.
 */
#include "platform/files/RegularFile.h"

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

RegularFile::Opened RegularFile::open(const std::string& path, std::size_t maxBytes) {
  // Non-blocking, so that opening a FIFO without a writer returns at once.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  // Any error other than ENOENT, such as a denied permission, becomes FAILED with its errno.
  if (fd < 0) return {errno == ENOENT ? Status::MISSING : Status::FAILED, -1, errno, 0};
  struct stat info {};
  Opened opened{Status::READ, fd, 0, 0};
  // fstat looks at the opened descriptor, so the type and size checked belong to the very file
  // that will be read.
  if (::fstat(fd, &info) != 0) {
    opened = {Status::FAILED, -1, errno, 0};
  } else if (!S_ISREG(info.st_mode)) {
    opened = {Status::NOT_REGULAR, -1, 0, 0};
  } else if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
    opened = {Status::TOO_LARGE, -1, 0, 0};
  }
  // Every refusal set fd to -1, so the descriptor is closed here. Only READ hands the descriptor
  // and its size to the caller.
  if (opened.fd < 0) {
    ::close(fd);
  } else {
    opened.size = static_cast<std::uint64_t>(info.st_size);
  }
  return opened;
}

RegularFile::Contents RegularFile::read(const std::string& path, std::size_t maxBytes) {
  const Opened opened = open(path, maxBytes);
  if (opened.status != Status::READ) return failed(opened.status, opened.errorCode);
  Contents contents{Status::READ, {}, 0};
  // Reserving the measured size spares regrowing the string while the file stays that size.
  contents.text.reserve(static_cast<std::size_t>(opened.size));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t count = ::read(opened.fd, buffer, sizeof buffer);
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      contents = failed(Status::FAILED, errno);
      break;
    }
    // The file may have grown since it was measured.
    if (contents.text.size() + static_cast<std::size_t>(count) > maxBytes) {
      // On growth past the limit, as on a read error, the text gathered so far is dropped.
      contents = failed(Status::TOO_LARGE);
      break;
    }
    contents.text.append(buffer, static_cast<std::size_t>(count));
  }
  ::close(opened.fd);
  return contents;
}

std::string RegularFile::describe(const Contents& contents, std::size_t maxBytes) {
  switch (contents.status) {
    case Status::READ:
      return "was read";
    case Status::MISSING:
      return "does not exist";
    case Status::NOT_REGULAR:
      return "is not a regular file";
    case Status::TOO_LARGE:
      return "is larger than " + std::to_string(maxBytes) + " bytes";
    case Status::FAILED:
      return "cannot be read (" + std::string(std::strerror(contents.errorCode)) + ")";
  }
  return {};
}

}  // namespace fl
