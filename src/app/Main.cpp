/*
 * Main::main sets the stage to fill the screen without scaling and adds one Main to the root. Once
 * on the stage, Main makes the game controller, and from then on whether it listens for frames
 * follows the game's activity.
 */
#include "app/Main.h"

#include "platform/window/Lib.h"

namespace tavrin {

void Main::main() {
  fl::Sprite& root = fl::Lib::current();
  if (fl::Stage* stage = root.stage()) {
    stage->setAlign(fl::StageAlign::TOP_LEFT);
    stage->setScaleMode(fl::StageScaleMode::NO_SCALE);
    stage->setDisplayState(fl::StageDisplayState::FULL_SCREEN_INTERACTIVE);
  }
  root.addChild(std::make_shared<Main>());
}

Main::Main() {
  addedListener_ =
      addEventListener(fl::Event::ADDED_TO_STAGE, this, [this](fl::Event&) { added(); });
}

void Main::added() {
  // The added listener is dropped first, so being added again does not register a second resize
  // listener.
  addedListener_.reset();
  stage_ = stage();
  resizeListener_ =
      stage_->addEventListener(fl::Event::RESIZE, this, [this](fl::Event&) { resize(); });
  init();
}

void Main::resize() {
  if (!inited_) init();
}

void Main::init() {
  if (inited_) return;
  inited_ = true;
  game_ = game::Game::create();
  game_->onActivityChange([this] { followActivity(); });
  addChild(game_);
  followActivity();
}

void Main::followActivity() {
  // The old frame listener is always dropped first, so at most one listens and an inactive game
  // gets no frames.
  frameListener_.reset();
  if (game_->isActive()) {
    frameListener_ = stage_->addEventListener(fl::Event::ENTER_FRAME, this,
                                              [this](fl::Event&) { onEnterFrame(); });
  }
}

void Main::onEnterFrame() { game_->update(); }

}  // namespace tavrin
