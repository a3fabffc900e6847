/*
 * Picks full screen at the screen's size only when asked for, offered by a window manager, and the
 * screen has a size; otherwise the settings' own size.
 */
#include "platform/first/FirstWindowState.h"

namespace fl {

FirstWindowState FirstWindowState::decide(const WindowSettings& settings, const Screen& screen) {
  if (settings.fullScreen && screen.managerOffersFullScreen && screen.width > 0 &&
      screen.height > 0) {
    return {true, screen.width, screen.height};
  }
  return {false, settings.width, settings.height};
}

}  // namespace fl
