#include "platform/first/ClientMessageRelay.h"

#include <X11/Xlib.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace fl {

namespace {

constexpr int kStopLookMilliseconds = 50;

}  // namespace

ClientMessageRelay::ClientMessageRelay(_XDisplay* display, unsigned long window)
    : display_(display), window_(window), stop_(eventfd(0, EFD_CLOEXEC)) {
  // Told when the window is destroyed, also by another client.
  XSelectInput(display_, window_, StructureNotifyMask);
  XFlush(display_);
  thread_ = std::thread([this] { relay(); });
}

ClientMessageRelay::~ClientMessageRelay() {
  // Ended before the connection it reads closes, whether or not the eventfd wakes it.
  stopping_ = true;
  if (stop_ >= 0) {
    // One write to a counter at zero cannot fail: the thread wakes at once.
    const std::uint64_t one = 1;
    const ssize_t written = write(stop_, &one, sizeof one);
    static_cast<void>(written);
  }
  thread_.join();
  if (stop_ >= 0) close(stop_);
}

void ClientMessageRelay::relay() {
  pollfd waits[2] = {{ConnectionNumber(display_), POLLIN, 0}, {stop_, POLLIN, 0}};
  const nfds_t count = stop_ >= 0 ? 2 : 1;
  // Without an eventfd (no descriptor was left for it) the thread looks for its end now and then.
  const int timeout = stop_ >= 0 ? -1 : kStopLookMilliseconds;
  for (;;) {
    // Messages may already sit in Xlib's queue, read while the main thread used the connection.
    passOnWaiting();
    if (stopping_) return;
    if (poll(waits, count, timeout) < 0) continue;
    if ((waits[1].revents & POLLIN) != 0) return;
    if ((waits[0].revents & (POLLERR | POLLHUP)) != 0) {
      lost_ = true;
      return;
    }
  }
}

void ClientMessageRelay::passOnWaiting() {
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    if (event.type == DestroyNotify && event.xdestroywindow.window == window_) lost_ = true;
    if (event.type != ClientMessage || event.xclient.window != window_) continue;
    // A mask SDL selects on the window and window managers do not: the message goes back to
    // SDL alone.
    XSendEvent(display_, window_, False, KeymapStateMask, &event);
  }
  XFlush(display_);
}

}  // namespace fl
