/*
 * Shows its pictures through one child Bitmap, swapping the picture on each stage frame. The frame
 * listener is registered on the stage when the clip is added to it and dropped when the clip is
 * removed.
 */
#include "platform/display/MovieClip.h"

#include "platform/display/Stage.h"

namespace fl {

MovieClip::MovieClip(std::vector<std::shared_ptr<BitmapData>> frames) : frames_(std::move(frames)) {
  addChild(shown_);
  gotoFrame(0);
  addedListener_ =
      addEventListener(Event::ADDED_TO_STAGE, this, [this](Event&) { onAddedToStage(); });
  removedListener_ =
      addEventListener(Event::REMOVED_FROM_STAGE, this, [this](Event&) { frameListener_.reset(); });
}

void MovieClip::gotoFrame(int frame) {
  if (frames_.empty()) return;
  const int count = totalFrames();
  // Wraps both ways: frame -1 of 4 gives ((-1 % 4) + 4) % 4 = 3.
  current_ = ((frame % count) + count) % count;
  const auto& picture = frames_[std::size_t(current_)];
  shown_->setBitmapData(picture);
  // Centres the picture: a width of 10 puts the bitmap at x = -5. A null picture sits at the
  // origin.
  shown_->setX(picture ? -picture->width() / 2.0 : 0);
  shown_->setY(picture ? -picture->height() / 2.0 : 0);
}

void MovieClip::onAddedToStage() {
  // Assigning replaces any earlier registration, so the listener is never doubled.
  frameListener_ = stage()->addEventListener(Event::ENTER_FRAME, this, [this](Event&) {
    // A clip of one picture never steps.
    if (playing_ && totalFrames() > 1) step();
  });
}

}  // namespace fl
