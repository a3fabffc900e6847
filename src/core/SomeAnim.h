#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Some.h"

namespace tavrin::core {

// A Some whose frames are the tiles name0, name1, ...; exactly one frame is shown at a time.
// Missing frame tiles are skipped: the animation steps over the frames it has.
class SomeAnim : public Some {
 public:
  SomeAnim(std::shared_ptr<TileMan> tm, const std::string& name, int count);

  int curFrame() const { return curFrame_; }
  // The number of frames that could be made (below the count asked for when tiles are missing).
  int frameCount() const { return static_cast<int>(bmps_.size()); }

  void swapto(const std::string&) override {}
  // Shows frame f; a frame outside the animation changes nothing.
  void goto_(int f);
  // Shows the following frame; true when it wrapped back to the first.
  bool next();
  // Shows the preceding frame; true when it wrapped round to the last.
  bool prev();

 protected:
  std::vector<std::shared_ptr<fl::Bitmap>> bmps_;
  int count_ = 0;
  int curFrame_ = 0;

 private:
  void showFrame(int f);
};

}  // namespace tavrin::core
