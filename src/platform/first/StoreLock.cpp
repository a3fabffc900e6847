#include "platform/first/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <utility>

namespace fl {

StoreLock StoreLock::take(const std::string& folder, const std::string& name) {
  if (folder.empty()) return {-1, State::UNAVAILABLE};
  const std::string path = folder + name + ".lock";
  // Written to never; open for writing all the same, where network file systems ask for it.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) return {fd, State::OWNED};
  const int error = errno;
  if (fd >= 0) ::close(fd);
  if (error == EWOULDBLOCK) return {-1, State::HELD_ELSEWHERE};
  std::cerr << "Could not lock " << path << " (" << std::strerror(error)
            << "); a second copy of the game would not be noticed.\n";
  return {-1, State::UNAVAILABLE};
}

StoreLock::StoreLock(StoreLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), state_(other.state_) {}

StoreLock::~StoreLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace fl
