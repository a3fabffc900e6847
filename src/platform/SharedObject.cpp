/*
 * Keeps one named JSON record per file in the data folder. getLocal checks the name and builds the
 * object, then read loads the file. A file that cannot be opened or read, is not valid JSON, or is
 * not a JSON object is renamed to a free numbered .corrupt-N name, and data_ stays an empty
 * object. flush writes to a temporary file in the same folder, syncs it, and renames it over the
 * record, then syncs the folder, so the record file is always one whole version.
 */
#include "platform/SharedObject.h"

#include <fcntl.h>
#include <unistd.h>

#include <sys/stat.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "platform/PackageInfo.h"

namespace fl {

namespace {

bool isPlainFileName(const std::string& name) {
  // Rejects the empty name, "." and "..", and any name with a slash, such as "a/b", so the file
  // always lands directly in the data folder.
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

bool exists(const std::string& path) {
  struct stat info {};
  // lstat does not follow links, so even a dangling link counts as taken and is never renamed
  // over.
  return ::lstat(path.c_str(), &info) == 0;
}

std::string describeError(int error) { return std::strerror(error); }

// The whole content of an open file; false with errno set when reading fails.
bool readAll(int fd, std::string& text) {
  char buffer[1 << 16];
  for (;;) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count == 0) return true;
    if (count < 0) {
      // An interrupted read is retried; any other error ends the read with errno left set.
      if (errno == EINTR) continue;
      return false;
    }
    text.append(buffer, static_cast<std::size_t>(count));
  }
}

bool writeAll(int fd, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    // write may take fewer bytes than offered, so the loop resumes at the first byte not yet
    // written.
    const ssize_t count = ::write(fd, text.data() + written, text.size() - written);
    if (count < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    written += static_cast<std::size_t>(count);
  }
  return true;
}

// Makes a rename in the folder durable. The new file is in place either way, so a failure here
// is not worth reporting.
void syncFolder(const std::string& folder) {
  // O_DIRECTORY makes the open fail if the path is not a folder.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

SharedObject::SharedObject(std::string folder, std::string name)
    : folder_(std::move(folder)), name_(std::move(name)) {}

// Returns null for a bad name or when there is no data folder; otherwise every call makes a new
// object from the file as it is now.
std::shared_ptr<SharedObject> SharedObject::getLocal(const std::string& name) {
  if (!isPlainFileName(name)) {
    std::cerr << "Stored data cannot be named \"" << name << "\"; nothing will be kept.\n";
    return nullptr;
  }
  std::string folder = PackageInfo::dataFolder();
  if (folder.empty()) {
    std::cerr << "There is no folder for the program's data; nothing will be kept between runs.\n";
    return nullptr;
  }
  std::shared_ptr<SharedObject> object(new SharedObject(std::move(folder), name));
  object->read();
  return object;
}

// The folder is joined without a separator, so it must end in one: "/d/" and "scores" give
// "/d/scores.json".
std::string SharedObject::path() const { return folder_ + name_ + ".json"; }

void SharedObject::read() {
  const std::string file = path();
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // A missing file is the normal first run: nothing is moved and the record starts empty.
    if (errno != ENOENT) moveAside("cannot be opened (" + describeError(errno) + ")");
    return;
  }
  std::string text;
  const bool complete = readAll(fd, text);
  // errno is saved before close, which may overwrite it.
  const int readError = errno;
  ::close(fd);
  if (!complete) {
    moveAside("cannot be read (" + describeError(readError) + ")");
    return;
  }
  // With exceptions turned off, bad input gives a discarded value instead of a throw.
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded()) {
    moveAside("is not valid JSON");
  } else if (!parsed.is_object()) {
    moveAside("does not hold a JSON object");
  } else {
    data_ = std::move(parsed);
  }
}

void SharedObject::moveAside(const std::string& reason) {
  const std::string file = path();
  std::string aside;
  // The first free number is taken: if .corrupt-1 exists, .corrupt-2 is tried, and so on.
  for (int n = 1; aside.empty() || exists(aside); ++n)
    aside = file + ".corrupt-" + std::to_string(n);
  if (::rename(file.c_str(), aside.c_str()) == 0) {
    std::cerr << "Stored data " << file << " " << reason << "; kept it as " << aside
              << " and started afresh.\n";
  } else {
    std::cerr << "Stored data " << file << " " << reason << " and could not be moved aside ("
              << describeError(errno) << "); starting afresh.\n";
  }
}

bool SharedObject::flush() {
  const std::string file = path();
  std::string temporary = file + ".tmp-XXXXXX";
  // mkostemp fills in the Xs with a unique name and creates the file; being in the same folder,
  // the rename cannot cross file systems.
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    std::cerr << "Could not save " << file << ": cannot create a file in " << folder_ << " ("
              << describeError(errno) << ").\n";
    return false;
  }
  const std::string text =
      data_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  int error = 0;
  // Only the first error is kept; a close failure counts only when nothing failed before it.
  if (!writeAll(fd, text) || ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), file.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    std::cerr << "Could not save " << file << " (" << describeError(error)
              << "); the previous data is unchanged.\n";
    return false;
  }
  syncFolder(folder_);
  return true;
}

}  // namespace fl
