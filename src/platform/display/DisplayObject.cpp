/*
 * Implements the display-list node: its setters mark the lazily rebuilt local matrix dirty and
 * count a picture change, its matrices compose up the parent chain for bounds and coordinate
 * conversion, and it dispatches events, draws itself once per frame and answers pointer hit tests.
 * Each property setter goes through setTransform or change, so PictureChanges only hears of real
 * changes, and localMatrix rebuilds on its next read. An object used as a mask carries a count of
 * its owners and is skipped when drawing and hitting.
 */
#include "platform/display/DisplayObject.h"

#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/RenderContext.h"
#include "platform/display/Stage.h"

namespace fl {

DisplayObject::~DisplayObject() {
  // Drops this object's use of its mask, so the mask is drawn and hit again once no object uses
  // it.
  if (mask_) mask_->maskOwners_--;
}

void DisplayObject::setX(double v) { setTransform(x_, v); }
void DisplayObject::setY(double v) { setTransform(y_, v); }
void DisplayObject::setScaleX(double v) { setTransform(scaleX_, v); }
void DisplayObject::setScaleY(double v) { setTransform(scaleY_, v); }
void DisplayObject::setRotation(double degrees) {
  // fmod keeps the sign of `degrees`, so r starts in -360..360 and is folded once: 190 gives -170,
  // -270 gives 90, 540 gives 180.
  double r = std::fmod(degrees, 360.0);
  if (r > 180) r -= 360;
  if (r < -180) r += 360;
  setTransform(rotation_, r);
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
  // Setting the same mask again returns early: no count changes and no picture change is noted.
  if (mask == mask_) return;
  if (mask_) mask_->maskOwners_--;
  mask_ = std::move(mask);
  if (mask_) mask_->maskOwners_++;
  PictureChanges::note();
}

void DisplayObject::setFilters(std::vector<GlowFilter> filters) {
  filters_ = std::move(filters);
  PictureChanges::note();
}

Stage* DisplayObject::stage() const {
  const DisplayObject* node = this;
  while (node->parent_ != nullptr) node = node->parent_;
  // Null when the root of the tree is not a Stage, as for an object not yet added to one.
  return dynamic_cast<Stage*>(const_cast<DisplayObject*>(node));
}

const Matrix& DisplayObject::localMatrix() const {
  if (matrixDirty_) {
    matrixDirty_ = false;
    // Without rotation no trigonometry is needed; with 90 degrees cs is about 0 and sn about 1,
    // giving about {0, scaleX, -scaleY, 0, x, y}.
    if (rotation_ == 0) {
      matrix_ = {scaleX_, 0, 0, scaleY_, x_, y_};
    } else {
      const double rad = rotation_ * M_PI / 180.0;
      const double cs = std::cos(rad), sn = std::sin(rad);
      matrix_ = {cs * scaleX_, sn * scaleX_, -sn * scaleY_, cs * scaleY_, x_, y_};
    }
  }
  return matrix_;
}

Matrix DisplayObject::concatenatedMatrix() const {
  Matrix m = localMatrix();
  // Each parent multiplies on the left, so the root's transform is applied last.
  for (const DisplayObject* p = parent_; p != nullptr; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

Rectangle DisplayObject::getBounds(const DisplayObject* space) const {
  Matrix toSpace = concatenatedMatrix();
  // Undoes the full transform of `space`, so the result is in that object's coordinates.
  if (space != nullptr) toSpace = space->concatenatedMatrix().inverted() * toSpace;
  const Rectangle local = localBounds();
  // Nothing drawn still has a place: the local origin, mapped, with zero size.
  if (local.isEmpty()) {
    const Point p = toSpace.apply({0, 0});
    return {p.x, p.y, 0, 0};
  }
  return toSpace.transformBounds(local);
}

double DisplayObject::width() const {
  const Rectangle local = localBounds();
  // Uses the local matrix alone, so the size is in the parent's space.
  return local.isEmpty() ? 0 : localMatrix().transformBounds(local).width;
}

double DisplayObject::height() const {
  const Rectangle local = localBounds();
  return local.isEmpty() ? 0 : localMatrix().transformBounds(local).height;
}

void DisplayObject::setWidth(double w) {
  const Rectangle local = localBounds();
  // A zero or negative local width cannot be scaled to a size, so nothing changes.
  if (local.width > 0) setScaleX(w / local.width);
}

void DisplayObject::setHeight(double h) {
  const Rectangle local = localBounds();
  if (local.height > 0) setScaleY(h / local.height);
}

Point DisplayObject::localToGlobal(Point p) const { return concatenatedMatrix().apply(p); }

Point DisplayObject::globalToLocal(Point p) const {
  return concatenatedMatrix().inverted().apply(p);
}

double DisplayObject::mouseX() const {
  const Stage* s = stage();
  return s == nullptr ? 0 : globalToLocal({s->mouseX(), s->mouseY()}).x;
}

double DisplayObject::mouseY() const {
  const Stage* s = stage();
  return s == nullptr ? 0 : globalToLocal({s->mouseX(), s->mouseY()}).y;
}

void DisplayObject::dispatchEvent(Event& event) {
  // Holds this object and each ancestor alive while listeners run; ancestors not owned by a
  // shared_ptr are left out of every phase.
  const auto keepAlive = weak_from_this().lock();
  std::vector<std::shared_ptr<EventDispatcher>> ancestors;  // nearest first
  for (DisplayObjectContainer* p = parent_; p != nullptr; p = p->parent_) {
    if (auto owned = p->weak_from_this().lock()) ancestors.push_back(std::move(owned));
  }
  event.target_ = this;
  event.phase_ = EventPhase::CAPTURING;
  // Capture goes from the outermost ancestor inward; a stop there also skips the target.
  for (auto it = ancestors.rbegin(); it != ancestors.rend() && !event.propagationStopped_; ++it) {
    static_cast<DisplayObject*>(it->get())->invokeListeners(event, true);
  }
  if (event.propagationStopped_) return;
  event.phase_ = EventPhase::AT_TARGET;
  invokeListeners(event, false);
  if (!event.bubbles()) return;
  event.phase_ = EventPhase::BUBBLING;
  for (auto& a : ancestors) {
    if (event.propagationStopped_) break;
    static_cast<DisplayObject*>(a.get())->invokeListeners(event, false);
  }
}

void DisplayObject::render(RenderContext& context, const Matrix& parentWorld, double parentAlpha) {
  // An invisible object or mask is skipped with everything it holds.
  if (!visible_ || isMask()) return;
  const double alpha = parentAlpha * std::clamp(alpha_, 0.0, 1.0);
  if (alpha <= 0) return;
  const Matrix world = parentWorld * localMatrix();
  const bool wasBackstage = context.backstage();
  // Backstage passes down to the children and is restored afterwards, so siblings drawn later are
  // unaffected.
  if (backstage_) context.setBackstage(true);
  if (mask_) {
    context.pushClip(mask_->getBounds(nullptr));
    renderContent(context, world, alpha);
    context.popClip();
  } else {
    renderContent(context, world, alpha);
  }
  context.setBackstage(wasBackstage);
}

void DisplayObject::renderContent(RenderContext&, const Matrix&, double) {}

bool DisplayObject::clipExcludes(Point stagePoint) const {
  return mask_ && !mask_->getBounds(nullptr).contains(stagePoint.x, stagePoint.y);
}

DisplayObject::HitResult DisplayObject::hitTest(Point stagePoint) {
  // The test is against the bounding box alone; a null target means a hit that this object does
  // not take itself.
  if (unreachable() || clipExcludes(stagePoint)) return {};
  const Point local = globalToLocal(stagePoint);
  if (!localBounds().contains(local.x, local.y)) return {};
  return {true, isInteractive() && mouseEnabled_ ? this : nullptr};
}

}  // namespace fl
