#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "platform/first/WindowSettings.h"

struct _XDisplay;

namespace fl {

class ClientMessageRelay;
class FirstWindowState;

// The game's window as plain X11 opens it, showing the loading picture, before SDL and the rest
// of the program are loaded: SDL's video start-up alone took longer than all of this. The
// program's GameWindow then draws in it. Its connection to the X server owns the window, so it
// stays open for the life of the process.
class FirstWindow {
 public:
  // Null where SDL would not draw through X11 (another video driver asked for, no X display):
  // the program then opens a window of its own.
  // `icon` is what X11's _NET_WM_ICON takes: width, height and ARGB pixels, for each size.
  static std::unique_ptr<FirstWindow> open(const WindowSettings& settings,
                                           std::span<const unsigned long> icon = {});
  ~FirstWindow();
  FirstWindow(const FirstWindow&) = delete;
  FirstWindow& operator=(const FirstWindow&) = delete;

  // Puts a JPEG in the window, stretched to the size the window is shown at (see
  // FirstWindowState). One that does not decode leaves the window in its background colour, one
  // cut short shows what arrived.
  void show(const unsigned char* jpeg, std::size_t size);
  // Once the program draws in the window and listens to it: the X server stops repainting the
  // picture, and the window manager's requests go on to the program (see ClientMessageRelay).
  void handOver();

  // True once the window is gone after handOver (destroyed, or its connection broken).
  bool lost() const;
  // The X window's id.
  unsigned long nativeWindow() const { return window_; }
  // The connection that opened it, to ask the X server what it offers.
  _XDisplay* display() const { return display_; }
  // Whether a window manager makes windows full screen when asked (looked up only when the
  // window was to be full screen). Without one, nothing changes the window's size.
  bool managerOffersFullScreen() const { return managerOffersFullScreen_; }
  // When show() handed the picture to the X server, in milliseconds since the process started.
  std::optional<double> shownAt() const { return shownAt_; }

 private:
  FirstWindow(_XDisplay* display, unsigned long window, const FirstWindowState& state,
              bool managerOffersFullScreen, std::uint32_t background);

  _XDisplay* display_;
  unsigned long window_;
  // The size the window is shown at, which the picture fills.
  int width_;
  int height_;
  // Asked to be shown full screen: the window manager maps it at the screen's size.
  bool fullScreen_;
  bool managerOffersFullScreen_;
  std::uint32_t background_;
  // The picture, while a window manager has yet to map the window: the background of a child.
  unsigned long picture_ = 0;
  unsigned long pictureWindow_ = 0;
  std::optional<double> shownAt_;
  std::unique_ptr<ClientMessageRelay> relay_;
};

}  // namespace fl
