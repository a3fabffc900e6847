#pragma once

#include <memory>

#include "game/Game.h"
#include "platform/Sprite.h"

namespace tavrin {

// The root sprite: creates the one game controller once it is on the stage and drives it
// once per frame. It is the only frame listener of the program.
class Main : public fl::Sprite {
 public:
  // Prepares the stage and adds one Main to the root.
  static void main();

  Main();

  bool _inited = false;
  std::shared_ptr<game::Game> _game;

 private:
  void added();
  void resize();
  void init();
  void onEnterFrame();
  fl::Stage* _stage = nullptr;
  fl::ListenerRegistration _addedListener;
  fl::ListenerRegistration _resizeListener;
  fl::ListenerRegistration _frameListener;
};

}  // namespace tavrin
