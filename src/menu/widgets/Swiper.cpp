#include "menu/widgets/Swiper.h"

#include <algorithm>
#include <cmath>

#include "core/Config.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/window/Lib.h"

namespace tavrin::menu {

using core::Config;

namespace {

constexpr const char* CURSOR_TILE = "cursor_swipe";

// A listener that hands the mouse event to `handler`.
template <class Handler>
fl::EventDispatcher::Listener mouse(Handler handler) {
  return [handler](fl::Event& e) { handler(static_cast<fl::MouseEvent&>(e)); };
}

}  // namespace

Swiper::Swiper(std::shared_ptr<core::TileMan> tm, const ItemDef& data, int swipeMask)
    : Item(nullptr, data),
      swipeDir_(data.dir),
      panelWidth_(static_cast<int>(data.width * Config::WIDTH)),
      panelHeight_(static_cast<int>(data.height.value_or(0) * Config::HEIGHT)) {
  tm_ = std::move(tm);
  bmp_ = data.back ? std::make_shared<fl::Bitmap>(std::make_shared<fl::BitmapData>(
                         panelWidth_, panelHeight_, false, 0xFF000000u | *data.back))
                   : invisiblePanel();
  if (data.back) bmp_->setAlpha(0.5);
  DisplayObjectContainer::addChild(bmp_);
  if (data.mask == 1) setMask(bmp_);
  DisplayObjectContainer::addChild(content_);
  setPosition(-panelSize());

  if ((swipeMask & data.swipe) == 0) {
    cursor_ = std::make_shared<core::Some>(tm_, CURSOR_TILE);
    cursor_->setScale(Config::SCALE);
    if (horizontal()) {
      cursor_->setX(panelWidth_ - cursor_->width());
      cursor_->setY(panelHeight_ * 0.6);
    } else {
      cursor_->setRotation(90);
      cursor_->setScaleY(-cursor_->scaleY());
      cursor_->setX(panelWidth_ * 0.5);
      cursor_->setY(panelHeight_);
    }
    DisplayObjectContainer::addChild(cursor_);
  }

  using fl::MouseEvent;
  listeners_.push_back(addEventListener(MouseEvent::MOUSE_DOWN, this,
                                        mouse([this](MouseEvent& e) { onStartSwipe(e); })));
  listeners_.push_back(addEventListener(MouseEvent::MOUSE_UP, this,
                                        mouse([this](MouseEvent& e) { onEndSwipe(e); })));
  listeners_.push_back(
      addEventListener(MouseEvent::MOUSE_OUT, this, mouse([this](MouseEvent& e) {
                         // Moving between the items of the strip is no way out.
                         if (!bmp_->getBounds(nullptr).contains(e.stageX(), e.stageY()))
                           onEndSwipe(e);
                       })));
  listeners_.push_back(addEventListener(MouseEvent::MOUSE_WHEEL, this,
                                        mouse([this](MouseEvent& e) { onScroll(e); })));
  clickListener_ =
      addEventListener(MouseEvent::CLICK, this, mouse([this](MouseEvent& e) { onClick(e); }));
}

std::shared_ptr<fl::Bitmap> Swiper::invisiblePanel() const {
  // Without a colour the panel is invisible but still gives the swiper its size and takes
  // presses, so a drag can start between the items of the strip. One clear pixel stretched to
  // the panel does that: a clear picture of the panel's size held megabytes at large screens,
  // and at full opacity it was blended every frame for nothing.
  auto panel = std::make_shared<fl::Bitmap>(std::make_shared<fl::BitmapData>(1, 1, true, 0));
  panel->setScaleX(panelWidth_);
  panel->setScaleY(panelHeight_);
  panel->setAlpha(0);
  return panel;
}

double Swiper::position() const { return horizontal() ? content_->x() : content_->y(); }

void Swiper::setPosition(double v) {
  if (horizontal())
    content_->setX(v);
  else
    content_->setY(v);
}

void Swiper::measure() {
  // The strip's far edge, not its width: items centred on their place hang before the origin.
  const fl::Rectangle b = content_->localBounds();
  swipeSize_ = std::max(0.0, horizontal() ? b.right() : b.bottom());
}

std::shared_ptr<fl::DisplayObject> Swiper::addChild(std::shared_ptr<fl::DisplayObject> child) {
  auto added = content_->addChild(std::move(child));
  measure();
  return added;
}

std::shared_ptr<fl::DisplayObject> Swiper::addChildAt(std::shared_ptr<fl::DisplayObject> child,
                                                      int index) {
  auto added = content_->addChildAt(std::move(child), index);
  measure();
  return added;
}

std::shared_ptr<fl::DisplayObject> Swiper::removeChild(
    const std::shared_ptr<fl::DisplayObject>& child) {
  auto removed = content_->removeChild(child);
  measure();
  return removed;
}

std::shared_ptr<fl::DisplayObject> Swiper::removeChildAt(int index) {
  auto removed = content_->removeChildAt(index);
  measure();
  return removed;
}

void Swiper::removeCursor() {
  if (cursor_ && cursor_->parent() == this) DisplayObjectContainer::removeChild(cursor_);
}

void Swiper::dropCursor() {
  removeCursor();
  cursor_.reset();
}

void Swiper::moveCursorBack(double step) {
  if (!cursor_) return;
  if (horizontal())
    cursor_->setX(cursor_->x() - step);
  else
    cursor_->setY(cursor_->y() - step);
}

int Swiper::update(const core::Param& p) {
  if (state() != State::STATE_SHOW) {
    dropCursor();
    return 1;
  }
  setPosition(position() + p.tick() * Config::SCALEX);
  if (position() > 0) {
    setPosition(0);
    measure();
    setState(State::STATE_OK);
  }
  moveCursorBack(p.tick() / 3.0);
  return 0;
}

void Swiper::onStartSwipe(fl::MouseEvent& e) {
  pmxy_ = pointerAlong(e);
  timeStart_ = static_cast<std::int64_t>(fl::Lib::getTimer());
  moveListener_ = addEventListener(fl::MouseEvent::MOUSE_MOVE, this,
                                   mouse([this](fl::MouseEvent& m) { onSwipe(m); }));
}

void Swiper::onEndSwipe(fl::MouseEvent&) {
  timeEnd_ = static_cast<std::int64_t>(fl::Lib::getTimer());
  moveListener_.reset();
}

void Swiper::onSwipe(fl::MouseEvent& e) {
  const double v = pointerAlong(e);
  const double d = v - pmxy_;
  pmxy_ = v;
  scrollBy(d);
}

void Swiper::onScroll(fl::MouseEvent& e) { scrollBy(std::trunc(e.delta() * 5 * Config::FSCALE)); }

void Swiper::onClick(fl::MouseEvent& e) {
  // The click follows the release, so `timeEnd_` already holds the release time.
  if (timeEnd_ - timeStart_ > TIME_CLICK) e.stopPropagation();
}

void Swiper::scrollBy(double d) {
  // The limits come from the strip's extent and the panel: a strip that fits stays at its start.
  const double lowest = std::min(0.0, panelSize() - swipeSize_);
  const double c = position();
  if (d > 0)
    setPosition(std::min(c + d, std::max(c, 0.0)));
  else if (d < 0)
    setPosition(std::max(c + d, std::min(c, lowest)));
}

}  // namespace tavrin::menu
