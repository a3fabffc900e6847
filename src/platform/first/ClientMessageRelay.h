#pragma once

#include <atomic>
#include <thread>

struct _XDisplay;

namespace fl {

// Window managers send their requests to a window (close it, answer a ping, take the focus) to
// the X client that created it: here the process entry's connection, while SDL reads another
// one. This passes each such message on to SDL's connection, from a thread of its own so that
// none waits for the next frame. It also watches for the window's end.
class ClientMessageRelay {
 public:
  ClientMessageRelay(_XDisplay* display, unsigned long window);
  ~ClientMessageRelay();
  ClientMessageRelay(const ClientMessageRelay&) = delete;
  ClientMessageRelay& operator=(const ClientMessageRelay&) = delete;

  // True once the window was destroyed or the connection that created it (and owns it) broke.
  bool windowLost() const { return lost_; }

 private:
  void relay();
  void passOnWaiting();

  _XDisplay* display_;
  unsigned long window_;
  // Written once to end the thread; -1 when none could be made.
  int stop_;
  std::atomic<bool> stopping_{false};
  std::atomic<bool> lost_{false};
  std::thread thread_;
};

}  // namespace fl
