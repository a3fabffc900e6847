#pragma once

namespace tavrin::menu {

// The controller's play states; the menu sets STATE_PLAY when it shows the game screen.
enum class PlayState {
  STATE_PAUSE_TEMP = -1,  // the game is suspended: the window lost the focus
  STATE_PAUSE = 0,        // no game is being played
  STATE_PLAY = 1,         // a game is being played
};

}  // namespace tavrin::menu
