#pragma once

#include <memory>

#include "app/Game.h"
#include "platform/display/Sprite.h"

namespace tavrin {

// The root sprite: creates the one game controller once it is on the stage and drives it
// once per frame while it is active. It is the only frame listener of the program: a paused game
// leaves the frame loop at rest.
class Main : public fl::Sprite {
 public:
  // Prepares the stage and adds one Main to the root.
  static void main();

  Main();

  // The one game controller; none before Main is on the stage.
  const std::shared_ptr<game::Game>& game() const { return game_; }

 private:
  void added();
  void resize();
  void init();
  void onEnterFrame();
  void followActivity();
  bool inited_ = false;
  std::shared_ptr<game::Game> game_;
  fl::Stage* stage_ = nullptr;
  fl::ListenerRegistration addedListener_;
  fl::ListenerRegistration resizeListener_;
  fl::ListenerRegistration frameListener_;
};

}  // namespace tavrin
