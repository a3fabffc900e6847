#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Some.h"
#include "menu/Item.h"
#include "platform/ListenerRegistration.h"
#include "platform/MouseEvent.h"
#include "platform/Sprite.h"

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

  // Takes the hint off the swiper; `_cursor` keeps it.
  void removeCursor();

  const std::shared_ptr<fl::Sprite>& content() const { return _content; }
  const std::shared_ptr<core::Some>& cursor() const { return _cursor; }
  // The scrolling extent: how far the strip reaches from its origin along the direction.
  double swipeSize() const { return _swipeSize; }
  bool horizontal() const { return _swipeDir == SWIPE_HOR; }
  // The strip's offset along the direction; 0 shows its start.
  double position() const;
  void setPosition(double v);

 protected:
  // Long presses no longer swallow the click that ends them.
  void passLongClicks() { _clickListener.reset(); }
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
  double pointerAlong(const fl::MouseEvent& e) const {
    return horizontal() ? e.stageX() : e.stageY();
  }
  double panelSize() const { return horizontal() ? _panelWidth : _panelHeight; }

  int _swipeDir;
  double _swipeSize = 0;
  std::shared_ptr<fl::Sprite> _content = std::make_shared<fl::Sprite>();
  double _pmxy = 0;
  std::int64_t _timeStart = 0;  // milliseconds
  std::int64_t _timeEnd = 0;
  std::shared_ptr<core::Some> _cursor;
  int _panelWidth;
  int _panelHeight;

  fl::ListenerRegistration _moveListener;
  fl::ListenerRegistration _clickListener;
  std::vector<fl::ListenerRegistration> _listeners;
};

}  // namespace tavrin::menu
