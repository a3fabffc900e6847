#pragma once

#include <string>

namespace fl {

// One copy of the program owns its stored data: were two to write it, the one that ends last
// would undo what the other stored. The owner holds an advisory lock on the data folder itself
// for as long as it runs: whatever lies in the folder, nothing can keep that lock from being
// taken, and the folder needs to be readable only. It also locks "<name>.lock" beside the store
// where that opens as a file, since copies of earlier versions lock only that file and a network
// file system may share the locks of files between machines but not those of folders. The
// system lets go of both when the process ends, however it ends, so a lock file left behind
// blocks nobody; programs the owner starts do not inherit them.
class StoreLock {
 public:
  enum class State {
    OWNED,
    // Another running copy owns the store.
    HELD_ELSEWHERE,
    // There is no data folder: nothing is stored, so there is nothing to guard.
    NO_FOLDER,
    // The data folder cannot be locked (it cannot be opened, or its file system refuses locks):
    // another copy may be writing it.
    UNLOCKABLE
  };

  // Locks the store called name in folder (which ends with a separator; empty when there is no
  // data folder).
  static StoreLock take(const std::string& folder, const std::string& name);

  StoreLock(StoreLock&& other) noexcept;
  StoreLock& operator=(StoreLock&&) = delete;
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;
  ~StoreLock();

  State state() const { return state_; }
  // Why the folder is UNLOCKABLE, as the system says it ("Permission denied").
  const std::string& problem() const { return problem_; }

 private:
  StoreLock(State state, int folderFd, int fileFd, std::string problem);
  static StoreLock unlockable(int error);
  // A lock that could not be had: held by another copy (EWOULDBLOCK), or UNLOCKABLE.
  static StoreLock refused(int error);

  State state_;
  int folderFd_;
  int fileFd_;
  std::string problem_;
};

}  // namespace fl
