#pragma once

namespace tavrin::game {

// The shared object that holds the settings, the stored games and the best scores. The process
// entry locks it before the program reads it, and includes nothing else of the game.
inline constexpr const char* STORE_NAME = "vestrel";

}  // namespace tavrin::game
