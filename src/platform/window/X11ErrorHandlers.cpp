#include "platform/window/X11ErrorHandlers.h"

// Ahead of Xlib, whose macros (FocusIn, FocusOut) would take the names of its input events.
#include "platform/window/Application.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <iostream>
#include <thread>

namespace fl {
namespace {

std::atomic<unsigned long> gameWindow{0};
std::atomic<bool> lost{false};
std::atomic<std::thread::id> mainThread;

void markLost(const char* why) {
  if (!lost.exchange(true)) std::cerr << "vestrel: " << why << '\n';
}

int onError(Display* display, XErrorEvent* error) {
  const bool gone = (error->error_code == BadWindow || error->error_code == BadDrawable) &&
                    error->resourceid == gameWindow;
  if (gone) {
    markLost("the game's window was destroyed");
    return 0;
  }
  char text[128] = "";
  XGetErrorText(display, error->error_code, text, sizeof text);
  std::cerr << "vestrel: X error ignored: " << text << " (request " << int(error->request_code)
            << "." << int(error->minor_code) << ", resource 0x" << std::hex << error->resourceid
            << std::dec << ")\n";
  return 0;
}

int onBrokenConnection(Display*) {
  markLost("the connection to the display is broken");
  // Xlib ends the process as soon as this returns.
  if (std::this_thread::get_id() == mainThread) {
    if (Application* app = Application::current()) {
      app->loseWindow();
      app->end();
    }
  } else {
    // The main thread ends it at its next frame; this one only should that never come.
    std::this_thread::sleep_for(std::chrono::seconds(5));
  }
  _exit(Application::WINDOW_LOST_STATUS);
}

}  // namespace

void X11ErrorHandlers::install(unsigned long window) {
  gameWindow = window;
  mainThread = std::this_thread::get_id();
  XSetErrorHandler(onError);
  XSetIOErrorHandler(onBrokenConnection);
}

bool X11ErrorHandlers::windowLost() { return lost; }

}  // namespace fl
