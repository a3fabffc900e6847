#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/Param.h"
#include "core/TileMan.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace tavrin::core {

// The base of every visual item: a sprite showing one tile of an atlas, centred on its origin,
// scaled uniformly and able to exchange its tile by name.
class Some : public fl::Sprite {
 public:
  explicit Some(std::shared_ptr<TileMan> tm = nullptr,
                const std::optional<std::string>& name = std::nullopt);

  double scale() const { return scaleX(); }
  // Leaves both scales alone when scaleX already has the value.
  double setScale(double v);
  bool smooth() const { return smooth_; }
  bool setSmooth(bool v);

  // Shows the named tile; a name the atlas lacks changes nothing.
  virtual void swapto(const std::string& name);
  // The per-frame hook; subclasses give the result its meaning.
  virtual int update(const Param& p);

 protected:
  // A bitmap on a tile, centred on the item's origin.
  std::shared_ptr<fl::Bitmap> centredBitmap(std::shared_ptr<fl::BitmapData> tile) const;

  std::shared_ptr<TileMan> tm_;
  std::shared_ptr<fl::Bitmap> bmp_;
  bool smooth_ = true;

 private:
  void show(const std::string& name);
};

}  // namespace tavrin::core
