#pragma once

#include <SDL_keycode.h>

namespace fl {

// The display list's key code of an SDL key (upper-case letters, digits, Escape 27, Enter 13,
// Backspace 8), or 0 for a key the game does not read.
unsigned keyCodeOf(SDL_Keycode key);

}  // namespace fl
