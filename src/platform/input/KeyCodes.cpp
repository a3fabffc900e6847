/*
 * Maps SDL keys to the display list's key codes, returning 0 for any key the game does not read.
 */
#include "platform/input/KeyCodes.h"

namespace fl {

unsigned keyCodeOf(SDL_Keycode key) {
  // Letters come out upper case: SDLK_c gives 'A' + 2, which is 67.
  if (key >= SDLK_a && key <= SDLK_z) return unsigned(key - SDLK_a) + 'A';
  if (key >= SDLK_0 && key <= SDLK_9) return unsigned(key);
  switch (key) {
    case SDLK_ESCAPE:
      return 27;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return 13;
    case SDLK_BACKSPACE:
      return 8;
    case SDLK_SPACE:
      return 32;
    case SDLK_LEFT:
      return 37;
    case SDLK_UP:
      return 38;
    case SDLK_RIGHT:
      return 39;
    case SDLK_DOWN:
      return 40;
    default:
      return 0;
  }
}

}  // namespace fl
