/*
 * Reports an error on stderr and also in an SDL error box, starting SDL's video for the box if it
 * is not running yet.
 */
#include "platform/ErrorBox.h"

#include <SDL.h>

#include <iostream>

namespace fl {

void ErrorBox::show(const std::string& title, const std::string& message) {
  std::cerr << title << ": " << message << '\n';
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0 || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
  }
}

}  // namespace fl
