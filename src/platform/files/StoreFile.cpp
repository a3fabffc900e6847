#include "platform/files/StoreFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

namespace fl {

namespace {

constexpr const char* kTemporarySuffix = ".tmp-";

std::error_code systemError(int number) { return {number, std::generic_category()}; }

bool exists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

bool writeAll(int fd, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t count = ::write(fd, text.data() + written, text.size() - written);
    if (count < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    written += static_cast<std::size_t>(count);
  }
  return true;
}

std::string folderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

// Where a write must go: the target of a symbolic link, so that the link stays; the path
// itself otherwise (also when it does not exist yet).
std::string writeTarget(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr),
                                                       &std::free);
  return resolved ? std::string(resolved.get()) : path;
}

// Makes a rename in the folder durable. The new file is in place either way, so a failure here
// is not worth reporting.
void syncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

StoreFile::StoreFile(std::string folder, const std::string& name)
    : folder_(std::move(folder)), path_(folder_ + name + ".json") {}

std::string StoreFile::temporaryPrefix() const { return path_ + kTemporarySuffix; }

void StoreFile::removeStaleTemporaries() const {
  DIR* dir = ::opendir(folder_.c_str());
  if (dir == nullptr) return;
  const std::string prefix = temporaryPrefix().substr(folder_.size());
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string path = folder_ + name;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) continue;
    struct stat info {};
    // A writer holds its lock until it has renamed the file; a dead writer holds none.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      ::unlink(path.c_str());
    }
    ::close(fd);
  }
  ::closedir(dir);
}

std::string StoreFile::freeAsideName() const {
  std::string aside;
  for (int n = 1; aside.empty() || exists(aside); ++n)
    aside = path_ + ".corrupt-" + std::to_string(n);
  return aside;
}

std::string StoreFile::moveAside() const {
  const std::string aside = freeAsideName();
  return ::rename(path_.c_str(), aside.c_str()) == 0 ? aside : std::string();
}

std::string StoreFile::keepCopy(const std::string& text, std::error_code& error) const {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string aside = freeAsideName();
    const int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;  // taken meanwhile
      error = systemError(errno);
      return {};
    }
    int failed = writeAll(fd, text) && ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && failed == 0) failed = errno;
    if (failed == 0) return aside;
    ::unlink(aside.c_str());
    error = systemError(failed);
    return {};
  }
  error = systemError(EEXIST);
  return {};
}

std::error_code StoreFile::writeAtomically(const std::string& text) const {
  const std::string target = writeTarget(path_);
  const std::string folder = folderOf(target);
  std::string temporary = target + kTemporarySuffix + "XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return systemError(errno);
  // Tells a program that starts meanwhile that this file is not a stale one.
  ::flock(fd, LOCK_EX);
  int error = 0;
  if (!writeAll(fd, text) || ::fsync(fd) != 0) error = errno;
  // Renamed before closing, so that the lock lasts as long as the temporary name.
  if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  ::close(fd);
  if (error != 0) {
    ::unlink(temporary.c_str());
    return systemError(error);
  }
  syncFolder(folder);
  return {};
}

}  // namespace fl
