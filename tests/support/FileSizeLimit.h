#pragma once

#include <signal.h>
#include <sys/resource.h>

#include <iostream>

namespace testing_support {

// While it lives, no file the process writes grows past `bytes`: the write that would fails with
// "File too large" halfway through, as a write to a full disk does, root's writes too.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    // The write fails instead of the signal ending the process.
    oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = old_;
    tight.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &tight);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, oldHandler_);
    // Stderr, when it is a file (captured, redirected), was held to the limit too: a message that
    // failed there must not silence the rest of the run.
    std::cerr.clear();
  }

  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  sighandler_t oldHandler_ = SIG_DFL;
};

}  // namespace testing_support
