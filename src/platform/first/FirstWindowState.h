#pragma once

#include "platform/first/WindowSettings.h"

namespace fl {

// How the first window is shown: at the size the player sees it at from the first, so that the
// loading picture appears once, at that size. Full screen where the program goes there at once
// and a window manager that offers it maps the window; at the window's own size otherwise, which
// nobody changes without a window manager.
class FirstWindowState {
 public:
  struct Screen {
    int width;
    int height;
    // A window manager maps the windows and offers _NET_WM_STATE_FULLSCREEN.
    bool managerOffersFullScreen;
  };

  static FirstWindowState decide(const WindowSettings& settings, const Screen& screen);

  // Asked for before the window is mapped, so that the window manager maps it full screen.
  bool fullScreen() const { return fullScreen_; }
  // The size the window has when it is first shown: the loading picture is painted at it.
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  FirstWindowState(bool fullScreen, int width, int height)
      : fullScreen_(fullScreen), width_(width), height_(height) {}

  bool fullScreen_;
  int width_;
  int height_;
};

}  // namespace fl
