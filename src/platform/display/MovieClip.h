#pragma once

#include <memory>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ListenerRegistration.h"
#include "platform/display/Sprite.h"

namespace fl {

// A looping animation of pictures, each centred on the clip's origin, that moves on one picture
// per frame of the stage while the clip is on the stage.
class MovieClip : public Sprite {
 public:
  explicit MovieClip(std::vector<std::shared_ptr<BitmapData>> frames);

  int totalFrames() const { return static_cast<int>(frames_.size()); }
  // 0 for the first picture.
  int currentFrame() const { return current_; }
  bool isPlaying() const { return playing_; }
  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  // Shows picture `frame` (wrapping round); the clip goes on playing from there.
  void gotoFrame(int frame);

 private:
  void onAddedToStage();
  void step() { gotoFrame(current_ + 1); }

  std::vector<std::shared_ptr<BitmapData>> frames_;
  std::shared_ptr<Bitmap> shown_ = std::make_shared<Bitmap>(nullptr, PixelSnapping::AUTO, true);
  int current_ = 0;
  bool playing_ = true;
  ListenerRegistration addedListener_;
  ListenerRegistration removedListener_;
  ListenerRegistration frameListener_;  // on the stage, while the clip is on it
};

}  // namespace fl
