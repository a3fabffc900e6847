#pragma once

#include <memory>

#include "menu/widgets/Item.h"
#include "platform/display/MovieClip.h"

namespace tavrin::menu {

// The how-to hint: a looping animation of a move that completes a line as long as the game's
// difficulty, from the image library. It fades in and out like the pictures.
class Help : public Item {
 public:
  // `n` is the difficulty of the game being prepared (the length of a line).
  Help(const ItemDef& data, int n);

  // Reads the hint of a difficulty ahead, for the play screen about to show it.
  static void prepare(int n);

  // Takes the hint when first shown: a play screen with a stored game hides it for good, and its
  // atlas is then never read.
  int update(const core::Param& p) override;

  // Null until first shown, and when the library has no hint for the difficulty: the item then
  // shows nothing.
  const std::shared_ptr<fl::MovieClip>& clip() const { return clip_; }

 private:
  static ItemDef hintDefinition(const ItemDef& data, int n);
  static std::string hintId(int n);

  std::shared_ptr<fl::MovieClip> clip_;
  bool shown_ = false;
};

}  // namespace tavrin::menu
