#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Some.h"
#include "menu/widgets/Item.h"
#include "platform/display/ListenerRegistration.h"
#include "platform/display/Sprite.h"
#include "platform/input/MouseEvent.h"

namespace tavrin::menu {

// A menu item that holds a strip of items larger than its panel and lets the player scroll it
// along one direction, by dragging or with the wheel. Children added to it go into the strip.
// When shown, the strip slides in; the first time a kind of swiper is shown (its bit missing from
// the stored mask), an animated hand shows the gesture while the strip comes in. A press that
// lasts longer than TIME_CLICK is a drag, so the click that ends it stops at the swiper.
class Swiper : public Item {
 public:
  static constexpr int SWIPE_HOR = 1;
  static constexpr int SWIPE_VERT = 2;    // every value other than SWIPE_HOR scrolls vertically
  static constexpr int TIME_CLICK = 200;  // milliseconds

  // `swipeMask`: the swiper kinds whose hint has been shown already.
  Swiper(std::shared_ptr<core::TileMan> tm, const ItemDef& data, int swipeMask);

  // The slide-in and the hint's drift; false while the strip slides in.
  int update(const core::Param& p) override;

  // These act on the scrolling strip.
  std::shared_ptr<fl::DisplayObject> addChild(std::shared_ptr<fl::DisplayObject> child) override;
  std::shared_ptr<fl::DisplayObject> addChildAt(std::shared_ptr<fl::DisplayObject> child,
                                                int index) override;
  std::shared_ptr<fl::DisplayObject> removeChild(
      const std::shared_ptr<fl::DisplayObject>& child) override;
  std::shared_ptr<fl::DisplayObject> removeChildAt(int index) override;

  // Takes the hint off the swiper; `cursor_` keeps it.
  void removeCursor();

  const std::shared_ptr<fl::Sprite>& content() const { return content_; }
  const std::shared_ptr<core::Some>& cursor() const { return cursor_; }
  // The scrolling extent: how far the strip reaches from its origin along the direction.
  double swipeSize() const { return swipeSize_; }
  bool horizontal() const { return swipeDir_ == SWIPE_HOR; }
  // The strip's offset along the direction; 0 shows its start.
  double position() const;
  void setPosition(double v);

 protected:
  // Long presses no longer swallow the click that ends them.
  void passLongClicks() { clickListener_.reset(); }
  // Moves the hint towards the strip's start.
  void moveCursorBack(double step);
  // Drops the hint for good.
  void dropCursor();

 private:
  void onStartSwipe(fl::MouseEvent& e);
  void onEndSwipe(fl::MouseEvent& e);
  void onSwipe(fl::MouseEvent& e);
  void onClick(fl::MouseEvent& e);
  void onScroll(fl::MouseEvent& e);
  // Moves the strip by `d` towards its start (positive) or its end (negative), within
  // [min(0, panel - extent), 0], and never against the move.
  void scrollBy(double d);
  void measure();
  std::shared_ptr<fl::Bitmap> invisiblePanel() const;
  double pointerAlong(const fl::MouseEvent& e) const {
    return horizontal() ? e.stageX() : e.stageY();
  }
  double panelSize() const { return horizontal() ? panelWidth_ : panelHeight_; }

  int swipeDir_;
  double swipeSize_ = 0;
  std::shared_ptr<fl::Sprite> content_ = std::make_shared<fl::Sprite>();
  double pmxy_ = 0;
  std::int64_t timeStart_ = 0;  // milliseconds
  std::int64_t timeEnd_ = 0;
  std::shared_ptr<core::Some> cursor_;
  int panelWidth_;
  int panelHeight_;

  fl::ListenerRegistration moveListener_;
  fl::ListenerRegistration clickListener_;
  std::vector<fl::ListenerRegistration> listeners_;
};

}  // namespace tavrin::menu
