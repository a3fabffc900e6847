/*
 * Opens an address in the desktop's browser with SDL_OpenURL. When that fails it prints SDL's
 * reason on stderr and returns false.
 */
#include "platform/DesktopUrlOpener.h"

#include <SDL.h>

#include <iostream>

namespace fl {

bool DesktopUrlOpener::open(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  std::cerr << "vestrel: the browser could not be started: " << SDL_GetError() << '\n';
  return false;
}

}  // namespace fl
