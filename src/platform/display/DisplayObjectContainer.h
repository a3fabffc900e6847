#pragma once

#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace fl {

// A display object with ordered children, drawn first to last (the last is on top). A child
// added here leaves its old parent. The add/remove family is virtual so that a container can
// redirect its children elsewhere; a subclass reaches its own list through the qualified base
// operations.
class DisplayObjectContainer : public DisplayObject {
 public:
  ~DisplayObjectContainer() override;

  virtual std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
  virtual std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child,
                                                    int index);
  virtual std::shared_ptr<DisplayObject> removeChild(const std::shared_ptr<DisplayObject>& child);
  virtual std::shared_ptr<DisplayObject> removeChildAt(int index);

  int numChildren() const { return static_cast<int>(children_.size()); }
  std::shared_ptr<DisplayObject> getChildAt(int index) const;
  // -1 when `child` is not a child of this container.
  int getChildIndex(const DisplayObject* child) const;
  bool contains(const DisplayObject* object) const;

  // False makes this container the target of every hit on its children.
  bool mouseChildren() const { return mouseChildren_; }
  void setMouseChildren(bool v) { mouseChildren_ = v; }

  Rectangle localBounds() const override;
  HitResult hitTest(Point stagePoint) override;

 protected:
  void renderContent(RenderContext& context, const Matrix& world, double alpha) override;

 private:
  // What the add/remove family does to this container's own list, whatever a subclass makes of
  // them: the family's members and re-parenting call these, never each other.
  std::shared_ptr<DisplayObject> insertChild(std::shared_ptr<DisplayObject> child, int index);
  std::shared_ptr<DisplayObject> takeChildAt(int index);
  static void announce(DisplayObject& root, const std::string& type);
  std::vector<std::shared_ptr<DisplayObject>> children_;
  bool mouseChildren_ = true;
};

}  // namespace fl
