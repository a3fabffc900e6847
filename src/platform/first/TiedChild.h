#pragma once

#include <functional>

namespace fl {

// Runs a piece of work in a child process that holds none of the game's descriptors and cannot
// outlive the game. A process forked and not started afresh keeps every descriptor of its
// parent, close-on-exec or not (the store's lock among them), and lives on when the parent is
// killed: a message box shown that way would keep the game's lock after the game had gone.
class TiedChild {
 public:
  TiedChild() = delete;

  // Runs work in a child and waits for it to end: work's result as its exit status, or -1 when
  // it could not run or was ended by a signal. Of the caller's descriptors the child keeps the
  // standard streams alone. It and every process it starts end when the caller's process ends,
  // and when it is asked to end (SIGHUP, SIGINT, SIGQUIT, SIGTERM).
  static int run(const std::function<int()>& work);
};

}  // namespace fl
