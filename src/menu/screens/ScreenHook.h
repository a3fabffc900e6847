#pragma once

namespace tavrin::menu {

// The work a screen needs right after its items are built, beyond what its records say.
enum class ScreenHook {
  NONE,
  INTRO,     // the logo takes over the frames
  MAIN,      // the stored switch and the last game
  PLAY,      // the stored scores, or how to play
  GAME,      // the score display; the game runs
  THE_END,   // the final score and the name last used
  SETTINGS,  // the style, switches and volumes as they are
  SCORES,    // the first leaderboard list loads
};

}  // namespace tavrin::menu
