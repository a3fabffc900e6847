#include "platform/window/DisplayDiagnosis.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace fl {
namespace {

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// Whether the process can open `count` more descriptors now.
bool descriptorsToSpare(int count) {
  int taken[2] = {-1, -1};
  int got = 0;
  while (got < count && (taken[got] = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) >= 0) ++got;
  for (int i = 0; i < got; ++i) close(taken[i]);
  return got == count;
}

// `error` is errno after the failed XOpenDisplay; Xlib does not always leave the cause there.
std::string whyNoConnection(int error) {
  if (error == EMFILE || error == ENFILE) return std::strerror(error);
  // A connection takes two descriptors at a time: its socket and, while it reads the
  // credentials, the authority file. Without the second the server refuses a client that has
  // none, and errno tells nothing of it.
  if (!descriptorsToSpare(2)) return std::strerror(EMFILE);
  if (error != 0 && error != EAGAIN) return std::strerror(error);
  return "the X server is not there or refused the game";
}

Display* openDisplay(std::string& failure) {
  errno = 0;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) failure = whyNoConnection(errno);
  return display;
}

}  // namespace

std::string DisplayDiagnosis::describe(const std::string& sdlError) {
  const std::string driver = variable("SDL_VIDEODRIVER");
  const std::string x11 = variable("DISPLAY");
  if (!x11.empty() && (driver.empty() || driver == "x11")) {
    // SDL's X11 video holds two connections to the server: where the process could open one
    // more and no further, SDL failed while a single try would succeed.
    std::string failure;
    Display* first = openDisplay(failure);
    Display* second = first != nullptr ? openDisplay(failure) : nullptr;
    if (second != nullptr) XCloseDisplay(second);
    if (first != nullptr) XCloseDisplay(first);
    if (!failure.empty()) return "cannot open display " + x11 + " (" + failure + ")";
  } else if (x11.empty() && variable("WAYLAND_DISPLAY").empty()) {
    return "neither DISPLAY nor WAYLAND_DISPLAY is set";
  }
  return sdlError.empty() ? "SDL found none it could use" : sdlError;
}

}  // namespace fl
