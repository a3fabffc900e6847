#pragma once

#include <string>

namespace fl {

// One copy of the program owns its stored data: were two to write it, the one that ends last
// would undo what the other stored. The owner holds an advisory lock on "<name>.lock" beside the
// store for as long as it runs. The system lets go of it when the process ends, however it ends,
// so a lock file left behind blocks nobody; programs the owner starts do not inherit it.
class StoreLock {
 public:
  enum class State {
    OWNED,
    // Another running copy owns the store.
    HELD_ELSEWHERE,
    // No lock can be had (no data folder, a file system without locks): the caller goes on.
    UNAVAILABLE
  };

  // Locks the store called name in folder (which ends with a separator; empty when there is no
  // data folder). Says on stderr why a lock that should be had could not be.
  static StoreLock take(const std::string& folder, const std::string& name);

  StoreLock(StoreLock&& other) noexcept;
  StoreLock& operator=(StoreLock&&) = delete;
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;
  ~StoreLock();

  State state() const { return state_; }

 private:
  StoreLock(int fd, State state) : fd_(fd), state_(state) {}

  int fd_;
  State state_;
};

}  // namespace fl
