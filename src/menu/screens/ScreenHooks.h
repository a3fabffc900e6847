#pragma once

namespace tavrin::menu {

class Menu;

// What the screen records cannot say: the work done right after a screen's items are built and
// before they animate in, to show, hide or fill them from the settings, the stored games or the
// running game.
class ScreenHooks {
 public:
  explicit ScreenHooks(Menu& menu) : menu_(menu) {}

  // Main: the sound-and-music switch as stored; "resume" when a game has been stored.
  void initMain();
  // Play: the stored game's scores, or how to play the chosen mode.
  void initPlay();
  // Game: binds the score display, and the game starts running.
  void initGame();
  // The end: the final score, and the name last used.
  void initTheEnd();
  // Settings: the ball style, the switches and the volume steps as they are now.
  void initSettings();

 private:
  void initSoundMusic();

  Menu& menu_;
};

}  // namespace tavrin::menu
