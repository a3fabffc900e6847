#include "platform/first/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace fl {

namespace {

void closeIfOpen(int fd) {
  if (fd >= 0) ::close(fd);
}

// An exclusive lock on fd, or the reason why not (EWOULDBLOCK: another holds it).
int lockAlone(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno; }

}  // namespace

StoreLock::StoreLock(State state, int folderFd, int fileFd, std::string problem)
    : state_(state), folderFd_(folderFd), fileFd_(fileFd), problem_(std::move(problem)) {}

StoreLock StoreLock::unlockable(int error) {
  return {State::UNLOCKABLE, -1, -1, std::strerror(error)};
}

StoreLock StoreLock::refused(int error) {
  return error == EWOULDBLOCK ? StoreLock(State::HELD_ELSEWHERE, -1, -1, {}) : unlockable(error);
}

StoreLock StoreLock::take(const std::string& folder, const std::string& name) {
  if (folder.empty()) return {State::NO_FOLDER, -1, -1, {}};
  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0) return unlockable(errno);
  StoreLock lock(State::OWNED, folderFd, -1, {});
  if (const int error = lockAlone(folderFd)) return refused(error);
  // Written to never; open for writing all the same, where network file systems ask for it. A
  // device or a pipe at its place must not hold the game up. Whatever keeps it from opening (a
  // folder, a broken link, another user's file) or from being locked, but another copy's lock,
  // leaves the folder's lock to stand alone.
  const std::string path = folder + name + ".lock";
  lock.fileFd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0600);
  if (lock.fileFd_ < 0) return lock;
  if (const int error = lockAlone(lock.fileFd_)) {
    if (error == EWOULDBLOCK) return refused(error);
    ::close(std::exchange(lock.fileFd_, -1));
  }
  return lock;
}

StoreLock::StoreLock(StoreLock&& other) noexcept
    : state_(other.state_),
      folderFd_(std::exchange(other.folderFd_, -1)),
      fileFd_(std::exchange(other.fileFd_, -1)),
      problem_(std::move(other.problem_)) {}

StoreLock::~StoreLock() {
  closeIfOpen(folderFd_);
  closeIfOpen(fileFd_);
}

}  // namespace fl
