/*
 * Starts the game from the root sprite. main sets up the stage, if there is one, and adds a Main.
 * Its added-to-stage handler records the stage, listens for resizes and calls init. init runs
 * once, guarded by _inited: it creates the game controller and ties its update to every entered
 * frame.
 */
#include "Main.h"

#include "platform/Lib.h"

namespace tavrin {

void Main::main() {
  fl::Sprite& root = fl::Lib::current();
  if (fl::Stage* stage = root.stage()) {
    stage->setAlign(fl::StageAlign::TopLeft);
    stage->setScaleMode(fl::StageScaleMode::NoScale);
    stage->setDisplayState(fl::StageDisplayState::FullScreenInteractive);
  }
  root.addChild(std::make_shared<Main>());
}

Main::Main() {
  _addedListener =
      addEventListener(fl::Event::ADDED_TO_STAGE, this, [this](fl::Event&) { added(); });
}

void Main::added() {
  // Dropped first, so the handler runs once and a later re-add registers no second resize
  // listener.
  _addedListener.reset();
  _stage = stage();
  _resizeListener =
      _stage->addEventListener(fl::Event::RESIZE, this, [this](fl::Event&) { resize(); });
  init();
}

void Main::resize() {
  if (!_inited) init();
}

void Main::init() {
  if (_inited) return;
  _inited = true;
  _game = game::Game::create();
  addChild(_game);
  _frameListener = _stage->addEventListener(fl::Event::ENTER_FRAME, this,
                                            [this](fl::Event&) { onEnterFrame(); });
}

void Main::onEnterFrame() { _game->update(); }

}  // namespace tavrin
