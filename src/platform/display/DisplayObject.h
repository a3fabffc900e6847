#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/EventDispatcher.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Matrix.h"
#include "platform/display/PictureChanges.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

namespace fl {

class DisplayObjectContainer;
class RenderContext;
class Stage;

// A node of the display list: a transform (position, scale, clockwise rotation in degrees),
// opacity and visibility, composed down the tree. The local matrix is rebuilt lazily.
class DisplayObject : public EventDispatcher {
 public:
  DisplayObject() = default;
  ~DisplayObject() override;

  double x() const { return x_; }
  double y() const { return y_; }
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  double rotation() const { return rotation_; }
  void setX(double v);
  void setY(double v);
  void setScaleX(double v);
  void setScaleY(double v);
  // Degrees, brought into -180..180 as the display list keeps them.
  void setRotation(double degrees);

  // Stored as given; clamped to 0..1 only when drawn.
  double alpha() const { return alpha_; }
  void setAlpha(double v) { change(alpha_, v); }
  bool visible() const { return visible_; }
  void setVisible(bool v) { change(visible_, v); }
  // Backstage, an object stays on the display list but is neither drawn nor hit; the large copies
  // its pictures will be drawn from are made ahead, a part each frame, as if it showed: a screen
  // about to come in shows in one frame without making them all there.
  bool backstage() const { return backstage_; }
  void setBackstage(bool v) { change(backstage_, v); }
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }

  // False makes the object transparent to the mouse (its children may still be hit).
  bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool v) { mouseEnabled_ = v; }

  // Clips this object to the stage-space bounding box of the mask, which is itself not drawn.
  const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
  void setMask(std::shared_ptr<DisplayObject> mask);
  bool isMask() const { return maskOwners_ > 0; }

  const std::vector<GlowFilter>& filters() const { return filters_; }
  void setFilters(std::vector<GlowFilter> filters);

  DisplayObjectContainer* parent() const { return parent_; }
  Stage* stage() const;

  const Matrix& localMatrix() const;
  Matrix concatenatedMatrix() const;
  // Bounds of what this object draws, in its own coordinates.
  virtual Rectangle localBounds() const { return {}; }
  // Bounds in the space of `space`; null means the stage.
  Rectangle getBounds(const DisplayObject* space) const;
  // Transformed bounds in the parent's space.
  double width() const;
  double height() const;
  // Scales to the size; a text field resizes its box instead.
  virtual void setWidth(double w);
  virtual void setHeight(double h);

  Point localToGlobal(Point p) const;
  Point globalToLocal(Point p) const;
  // The pointer's position in this object's coordinates.
  double mouseX() const;
  double mouseY() const;

  // Capture from the stage down, the target, then bubbling back up when the event bubbles.
  void dispatchEvent(Event& event) override;

  // One traversal per frame: composes transform and opacity, applies the mask, draws.
  void render(RenderContext& context, const Matrix& parentWorld, double parentAlpha);

  // The object the pointer would reach at a stage point, resolved to the nearest enabled
  // interactive ancestor; `hit` says whether anything drawn lies under the point at all.
  struct HitResult {
    bool hit = false;
    DisplayObject* target = nullptr;
  };
  virtual HitResult hitTest(Point stagePoint);
  // Whether the object takes the pointer itself (sprites and the stage), rather than passing
  // its hits to its parent (bitmaps, text).
  virtual bool isInteractive() const { return false; }
  // Whether a press on the object gives it the keyboard focus (input text fields).
  virtual bool takesFocus() const { return false; }

 protected:
  virtual void renderContent(RenderContext& context, const Matrix& world, double alpha);
  bool clipExcludes(Point stagePoint) const;
  // Whether the pointer passes by it and all it holds.
  bool unreachable() const { return !visible_ || backstage_ || isMask(); }
  // Sets a property that shows on screen, counting the change when there is one.
  template <class T>
  static void change(T& property, const T& value) {
    if (property == value) return;
    property = value;
    PictureChanges::note();
  }

 private:
  friend class DisplayObjectContainer;
  void setTransform(double& property, double value) {
    if (property == value) return;
    property = value;
    matrixDirty_ = true;
    PictureChanges::note();
  }

  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
  double alpha_ = 1;
  bool visible_ = true;
  bool backstage_ = false;
  bool mouseEnabled_ = true;
  std::string name_;
  std::shared_ptr<DisplayObject> mask_;
  int maskOwners_ = 0;
  std::vector<GlowFilter> filters_;
  DisplayObjectContainer* parent_ = nullptr;
  mutable Matrix matrix_;
  mutable bool matrixDirty_ = false;
};

}  // namespace fl
