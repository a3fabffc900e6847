/*
 * Keeps an ordered list of shared children and does every change to it through insertChild and
 * takeChildAt, which the public add and remove calls reach directly. Those two also keep each
 * child's parent pointer in step, count the change in PictureChanges and send stage events to the
 * whole moved subtree. Events go out depth first over snapshots of the child lists, so listeners
 * may add or remove children meanwhile. Hit testing walks the children from top to bottom.
 */
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>
#include <stdexcept>

#include "platform/display/Stage.h"

namespace fl {

// Children are shared and may outlive this container, so their parent pointers are cleared rather
// than left pointing at it.
DisplayObjectContainer::~DisplayObjectContainer() {
  for (auto& child : children_) child->parent_ = nullptr;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChild(
    std::shared_ptr<DisplayObject> child) {
  // A child already here is erased before it is inserted, so the end is one less. For example,
  // with 3 children and the child at index 0 the end is 2, the last place once it is erased.
  const int end = numChildren() - (child && child->parent_ == this ? 1 : 0);
  return insertChild(std::move(child), end);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChildAt(
    std::shared_ptr<DisplayObject> child, int index) {
  return insertChild(std::move(child), index);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::insertChild(
    std::shared_ptr<DisplayObject> child, int index) {
  if (!child) throw std::invalid_argument("addChildAt: null child");
  // Walks from this container up through its ancestors; adding any of them, or this container
  // itself, would make a loop.
  for (const DisplayObject* p = this; p != nullptr; p = p->parent_) {
    if (p == child.get()) throw std::invalid_argument("addChildAt: a container cannot hold itself");
  }
  // Read before any re-parenting so that ADDED_TO_STAGE goes only to a child that was off the
  // stage before.
  const bool wasOnStage = child->stage() != nullptr;
  if (child->parent_ == this) {
    // Erased before the clamp so that the index counts places in the list without the child.
    children_.erase(std::find(children_.begin(), children_.end(), child));
  } else if (child->parent_ != nullptr) {
    // Straight from the old parent's list: a container that redirects its removals elsewhere
    // must still let go of a child it holds itself.
    child->parent_->takeChildAt(child->parent_->getChildIndex(child.get()));
  }
  // An index out of range is clamped, not rejected: -5 puts the child first and 99 puts it last.
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, child);
  child->parent_ = this;
  PictureChanges::note();
  if (!wasOnStage && stage() != nullptr) announce(*child, Event::ADDED_TO_STAGE);
  return child;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(
    const std::shared_ptr<DisplayObject>& child) {
  const int index = getChildIndex(child.get());
  // A child that is not here gives null and changes nothing.
  return index < 0 ? nullptr : takeChildAt(index);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
  return takeChildAt(index);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::takeChildAt(int index) {
  if (index < 0 || index >= numChildren()) return nullptr;
  auto child = children_[index];
  // Announced before the child is erased, so the listeners still find it on the stage.
  if (stage() != nullptr) announce(*child, Event::REMOVED_FROM_STAGE);
  // A listener may have moved the child meanwhile.
  const int now = getChildIndex(child.get());
  // When a listener has already taken the child out, the list and its new parent pointer are left
  // alone, but the child is still returned.
  if (now >= 0) {
    children_.erase(children_.begin() + now);
    child->parent_ = nullptr;
    PictureChanges::note();
  }
  return child;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
  return index >= 0 && index < numChildren() ? children_[index] : nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
  for (int i = 0; i < numChildren(); ++i) {
    if (children_[i].get() == child) return i;
  }
  return -1;
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
  // Starts at the object itself, so contains(this) is true.
  for (const DisplayObject* p = object; p != nullptr; p = p->parent_) {
    if (p == this) return true;
  }
  return false;
}

Rectangle DisplayObjectContainer::localBounds() const {
  Rectangle bounds;
  for (const auto& child : children_) {
    // Masks and empty children are skipped so that neither one stretches the union.
    if (child->isMask()) continue;
    const Rectangle childBounds = child->localBounds();
    if (!childBounds.isEmpty())
      bounds = bounds.united(child->localMatrix().transformBounds(childBounds));
  }
  return bounds;
}

DisplayObject::HitResult DisplayObjectContainer::hitTest(Point stagePoint) {
  if (unreachable() || clipExcludes(stagePoint)) return {};
  // A copy, so a child's hit test that changes this list cannot break the walk; it runs from the
  // last child, which is on top.
  const auto snapshot = children_;
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
    const HitResult childHit = (*it)->hitTest(stagePoint);
    if (!childHit.hit) continue;
    // A hit with a target comes back as it is only while mouseChildren is on; otherwise this
    // container takes the hit if it can.
    if (childHit.target != nullptr && mouseChildren_) return childHit;
    if (isInteractive() && mouseEnabled()) return {true, this};
    // Nothing here takes the pointer: it passes through to what lies below.
  }
  return {};
}

void DisplayObjectContainer::renderContent(RenderContext& context, const Matrix& world,
                                           double alpha) {
  // The size is read again on each pass.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->render(context, world, alpha);
}

void DisplayObjectContainer::announce(DisplayObject& root, const std::string& type) {
  Event event(type);
  root.dispatchEvent(event);
  if (auto* container = dynamic_cast<DisplayObjectContainer*>(&root)) {
    // A copy, so listeners that change this subtree cannot break the walk.
    const auto snapshot = container->children_;
    for (auto& child : snapshot) announce(*child, type);
  }
}

}  // namespace fl
