#pragma once

#include <memory>
#include <vector>

#include "platform/display/DrawCommand.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"
#include "platform/display/StageView.h"

namespace fl {

class BitmapData;

// The state of one frame's traversal: the clip rectangles of the masks entered, and the pictures
// to draw, in order, as commands that a painter then puts on screen where the frame changed.
class RenderContext {
 public:
  // Nothing is drawn outside the stage's area of the window.
  explicit RenderContext(const StageView& view);

  // `steady` says that the picture is drawn at the same size as in the previous frame.
  void drawBitmap(const std::shared_ptr<BitmapData>& data, const Matrix& world, double alpha,
                  bool smooth, bool snap, bool steady);
  // Room for as many commands as the frame is likely to have (the last one's count), so that
  // the list is not grown and moved again and again while the frame is gathered.
  void expect(std::size_t commands) { commands_.reserve(commands); }
  // A rectangle in stage coordinates.
  void pushClip(const Rectangle& stageRect);
  void popClip();
  // While set, pictures go to the backstage commands: not drawn, their copies made ahead.
  bool backstage() const { return backstage_; }
  void setBackstage(bool on) { backstage_ = on; }

  int drawCalls() const { return int(commands_.size()); }
  std::vector<DrawCommand> takeCommands() { return std::move(commands_); }
  std::vector<DrawCommand> takeBackstageCommands() { return std::move(backstageCommands_); }

 private:
  Matrix stageToWindow_;
  // In whole window pixels.
  std::vector<Rectangle> clips_;
  std::vector<DrawCommand> commands_;
  std::vector<DrawCommand> backstageCommands_;
  bool backstage_ = false;
};

}  // namespace fl
