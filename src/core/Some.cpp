/*
 * Shows one centred tile of a shared atlas, swapping the shown bitmap for another whenever a tile
 * the atlas has is named.
 */
#include "core/Some.h"

namespace tavrin::core {

Some::Some(std::shared_ptr<TileMan> tm, const std::optional<std::string>& name)
    : tm_(std::move(tm)) {
  if (tm_ && name) show(*name);
}

double Some::setScale(double v) {
  if (scaleX() != v) {
    setScaleX(v);
    setScaleY(v);
  }
  return v;
}

bool Some::setSmooth(bool v) {
  smooth_ = v;
  if (bmp_) bmp_->setSmoothing(v);
  return v;
}

void Some::swapto(const std::string& name) { show(name); }

int Some::update(const Param&) { return 1; }

std::shared_ptr<fl::Bitmap> Some::centredBitmap(std::shared_ptr<fl::BitmapData> tile) const {
  auto bitmap = std::make_shared<fl::Bitmap>(std::move(tile), fl::PixelSnapping::AUTO, smooth_);
  // Moves the bitmap back by half its size so that the origin is the tile's centre: a 64 by 32
  // tile sits at -32, -16.
  bitmap->setX(-bitmap->width() / 2);
  bitmap->setY(-bitmap->height() / 2);
  return bitmap;
}

void Some::show(const std::string& name) {
  auto tile = tm_ ? tm_->get(name) : nullptr;
  if (!tile) return;
  // The old bitmap goes first, so that show leaves a single tile bitmap among the children.
  if (bmp_) removeChild(bmp_);
  bmp_ = centredBitmap(std::move(tile));
  addChild(bmp_);
}

}  // namespace tavrin::core
