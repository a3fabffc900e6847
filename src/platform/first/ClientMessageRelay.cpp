#include "platform/first/ClientMessageRelay.h"

#include <X11/Xlib.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace fl {

ClientMessageRelay::ClientMessageRelay(_XDisplay* display, unsigned long window)
    : display_(display), window_(window), stop_(eventfd(0, EFD_CLOEXEC)) {
  // Told when the window is destroyed, also by another client.
  XSelectInput(display_, window_, StructureNotifyMask);
  XFlush(display_);
  thread_ = std::thread([this] { relay(); });
}

ClientMessageRelay::~ClientMessageRelay() {
  const std::uint64_t one = 1;
  if (stop_ < 0 || write(stop_, &one, sizeof one) != ssize_t(sizeof one)) {
    // Without a way to wake it, the thread is left to end with the process.
    thread_.detach();
  } else {
    thread_.join();
  }
  if (stop_ >= 0) close(stop_);
}

void ClientMessageRelay::relay() {
  pollfd waits[2] = {{ConnectionNumber(display_), POLLIN, 0}, {stop_, POLLIN, 0}};
  const nfds_t count = stop_ >= 0 ? 2 : 1;
  for (;;) {
    // Messages may already sit in Xlib's queue, read while the main thread used the connection.
    passOnWaiting();
    if (poll(waits, count, -1) < 0) continue;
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
