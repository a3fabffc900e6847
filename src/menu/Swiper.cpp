/*
 * Builds a panel over a content strip, slides the strip in from one panel length before its start,
 * and then scrolls it by drag or wheel within limits. update drives the slide-in and the hint's
 * drift until the strip reaches 0. A press adds a move listener, and a release or a true exit
 * removes it. The press's length then decides whether the following click goes past the swiper.
 * Children added through the overridden methods go into the strip and re-measure its extent.
 */
#include "menu/Swiper.h"

#include <algorithm>
#include <cmath>

#include "core/Config.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/Lib.h"

namespace tavrin::menu {

using core::Config;

namespace {

constexpr const char* CURSOR_TILE = "cursor_swipe";

// A listener that hands the mouse event to `handler`.
template <class Handler>
fl::EventDispatcher::Listener mouse(Handler handler) {
  // The cast relies on the listener being registered only for mouse event types.
  return [handler](fl::Event& e) { handler(static_cast<fl::MouseEvent&>(e)); };
}

}  // namespace

Swiper::Swiper(std::shared_ptr<core::TileMan> tm, const ItemDef& data, int swipeMask)
    : Item(nullptr, data),
      _swipeDir(data.dir),
      _panelWidth(static_cast<int>(data.width * Config::WIDTH)),
      _panelHeight(static_cast<int>(data.height.value_or(0) * Config::HEIGHT)) {
  _tm = std::move(tm);
  // Without a colour the panel is invisible but still gives the swiper its size and takes
  // presses, so a drag can start between the items of the strip.
  _bmp = data.back ? std::make_shared<fl::Bitmap>(std::make_shared<fl::BitmapData>(
                         _panelWidth, _panelHeight, false, 0xFF000000u | *data.back))
                   : std::make_shared<fl::Bitmap>(std::make_shared<fl::BitmapData>(
                         _panelWidth, _panelHeight, true, 0x00000000u));
  // A coloured panel is drawn half transparent.
  if (data.back) _bmp->setAlpha(0.5);
  DisplayObjectContainer::addChild(_bmp);
  // With mask 1 the panel also clips the strip to its own area.
  if (data.mask == 1) setMask(_bmp);
  // The strip is added after the panel, so it is drawn above it.
  DisplayObjectContainer::addChild(_content);
  // The strip starts one panel length before its origin, and update slides it from there to 0.
  setPosition(-panelSize());

  // The hint is shown only when this swiper's kind bit is missing from the mask of hints already
  // shown.
  if ((swipeMask & data.swipe) == 0) {
    _cursor = std::make_shared<core::Some>(_tm, CURSOR_TILE);
    _cursor->setScale(Config::SCALE);
    if (horizontal()) {
      // Horizontally, the hint sits at the right edge, 60% down the panel. Vertically, it is
      // turned 90 degrees and mirrored, then placed at the middle of the bottom edge.
      _cursor->setX(_panelWidth - _cursor->width());
      _cursor->setY(_panelHeight * 0.6);
    } else {
      _cursor->setRotation(90);
      _cursor->setScaleY(-_cursor->scaleY());
      _cursor->setX(_panelWidth * 0.5);
      _cursor->setY(_panelHeight);
    }
    DisplayObjectContainer::addChild(_cursor);
  }

  using fl::MouseEvent;
  _listeners.push_back(addEventListener(MouseEvent::MOUSE_DOWN, this,
                                        mouse([this](MouseEvent& e) { onStartSwipe(e); })));
  _listeners.push_back(addEventListener(MouseEvent::MOUSE_UP, this,
                                        mouse([this](MouseEvent& e) { onEndSwipe(e); })));
  _listeners.push_back(
      addEventListener(MouseEvent::MOUSE_OUT, this, mouse([this](MouseEvent& e) {
                         // Moving between the items of the strip is no way out.
                         if (!_bmp->getBounds(nullptr).contains(e.stageX(), e.stageY()))
                           onEndSwipe(e);
                       })));
  // The wheel scrolls the strip without any press.
  _listeners.push_back(addEventListener(MouseEvent::MOUSE_WHEEL, this,
                                        mouse([this](MouseEvent& e) { onScroll(e); })));
  // This listener is kept apart from the others so that passLongClicks can drop it alone.
  _clickListener =
      addEventListener(MouseEvent::CLICK, this, mouse([this](MouseEvent& e) { onClick(e); }));
}

double Swiper::position() const { return horizontal() ? _content->x() : _content->y(); }

void Swiper::setPosition(double v) {
  if (horizontal())
    _content->setX(v);
  else
    _content->setY(v);
}

void Swiper::measure() {
  // The strip's far edge, not its width: items centred on their place hang before the origin.
  const fl::Rectangle b = _content->localBounds();
  // The extent is measured from the origin to the far edge and never goes below 0.
  _swipeSize = std::max(0.0, horizontal() ? b.right() : b.bottom());
}

std::shared_ptr<fl::DisplayObject> Swiper::addChild(std::shared_ptr<fl::DisplayObject> child) {
  // Each of these overrides acts on the strip and then re-measures it, so scrollBy always uses the
  // current extent.
  auto added = _content->addChild(std::move(child));
  measure();
  return added;
}

std::shared_ptr<fl::DisplayObject> Swiper::addChildAt(std::shared_ptr<fl::DisplayObject> child,
                                                      int index) {
  auto added = _content->addChildAt(std::move(child), index);
  measure();
  return added;
}

std::shared_ptr<fl::DisplayObject> Swiper::removeChild(
    const std::shared_ptr<fl::DisplayObject>& child) {
  auto removed = _content->removeChild(child);
  measure();
  return removed;
}

std::shared_ptr<fl::DisplayObject> Swiper::removeChildAt(int index) {
  auto removed = _content->removeChildAt(index);
  measure();
  return removed;
}

void Swiper::removeCursor() {
  // The hint is removed only while it is still this swiper's own child.
  if (_cursor && _cursor->parent() == this) DisplayObjectContainer::removeChild(_cursor);
}

void Swiper::dropCursor() {
  removeCursor();
  _cursor.reset();
}

void Swiper::moveCursorBack(double step) {
  if (!_cursor) return;
  if (horizontal())
    _cursor->setX(_cursor->x() - step);
  else
    _cursor->setY(_cursor->y() - step);
}

int Swiper::update(const core::Param& p) {
  // Outside the slide-in, the hint is dropped for good and 1 reports the swiper as settled.
  if (_state != STATE_SHOW) {
    dropCursor();
    return 1;
  }
  // Each update moves the strip by tick times SCALEX. For a panel of 400 with SCALEX 1 and a tick
  // of 16, the slide takes 25 updates.
  setPosition(position() + p._tick * Config::SCALEX);
  // An overshoot past 0 is clamped. The strip is measured again in its final place, and the swiper
  // counts as shown.
  if (position() > 0) {
    setPosition(0);
    measure();
    _state = STATE_OK;
  }
  // The hint drifts back at a third of the tick, so it lags behind the strip.
  moveCursorBack(p._tick / 3.0);
  return 0;
}

void Swiper::onStartSwipe(fl::MouseEvent& e) {
  // Only the coordinate along the scrolling direction is kept, and the next move measures its step
  // from it.
  _pmxy = pointerAlong(e);
  _timeStart = static_cast<std::int64_t>(fl::Lib::getTimer());
  // The move listener exists only between a press and its release or exit, so a hovering pointer
  // does not scroll.
  _moveListener = addEventListener(fl::MouseEvent::MOUSE_MOVE, this,
                                   mouse([this](fl::MouseEvent& m) { onSwipe(m); }));
}

void Swiper::onEndSwipe(fl::MouseEvent&) {
  _timeEnd = static_cast<std::int64_t>(fl::Lib::getTimer());
  // Resetting the registration removes the move listener.
  _moveListener.reset();
}

void Swiper::onSwipe(fl::MouseEvent& e) {
  const double v = pointerAlong(e);
  // Each move scrolls by the step since the previous move, so the strip follows the pointer.
  const double d = v - _pmxy;
  _pmxy = v;
  scrollBy(d);
}

// The wheel step is scaled and truncated: a delta of 3 with FSCALE 1 scrolls by 15.
void Swiper::onScroll(fl::MouseEvent& e) { scrollBy(std::trunc(e.delta() * 5 * Config::FSCALE)); }

void Swiper::onClick(fl::MouseEvent& e) {
  // The click follows the release, so `_timeEnd` already holds the release time.
  if (_timeEnd - _timeStart > TIME_CLICK) e.stopPropagation();
}

void Swiper::scrollBy(double d) {
  // The limits come from the strip's extent and the panel: a strip that fits stays at its start.
  const double lowest = std::min(0.0, panelSize() - _swipeSize);
  // For a panel of 400 and an extent of 1000, lowest is -600. At c = -100, d = +150 gives min(50,
  // 0) = 0, and d = -700 gives max(-800, -600) = -600. At c = -700, already past the limit, d < 0
  // keeps -700 instead of jumping back.
  const double c = position();
  if (d > 0)
    setPosition(std::min(c + d, std::max(c, 0.0)));
  else if (d < 0)
    setPosition(std::max(c + d, std::min(c, lowest)));
}

}  // namespace tavrin::menu
