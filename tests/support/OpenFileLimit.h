#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace testing_support {

// While it lives, the process may open no further file: the next open fails with "Too many open
// files", as on a machine that has run out of descriptors.
class OpenFileLimit {
 public:
  OpenFileLimit() {
    ::getrlimit(RLIMIT_NOFILE, &old_);
    const int lowestFree = ::fcntl(0, F_DUPFD, 0);
    ::close(lowestFree);
    rlimit tight = old_;
    tight.rlim_cur = static_cast<rlim_t>(lowestFree);
    ::setrlimit(RLIMIT_NOFILE, &tight);
  }
  ~OpenFileLimit() { ::setrlimit(RLIMIT_NOFILE, &old_); }
  // The sanitizers' own checks need free descriptors (they probe memory through a pipe) and
  // report a false error without them.
  static constexpr bool worksHere() {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#else
    return true;
#endif
  }

  OpenFileLimit(const OpenFileLimit&) = delete;
  OpenFileLimit& operator=(const OpenFileLimit&) = delete;

 private:
  rlimit old_{};
};

}  // namespace testing_support
