#include "core/Some.h"

namespace tavrin::core {

Some::Some(std::shared_ptr<TileMan> tm, const std::optional<std::string>& name)
    : _tm(std::move(tm)) {
  if (_tm && name) show(*name);
}

double Some::setScale(double v) {
  if (scaleX() != v) {
    setScaleX(v);
    setScaleY(v);
  }
  return v;
}

bool Some::setSmooth(bool v) {
  _smooth = v;
  if (_bmp) _bmp->setSmoothing(v);
  return v;
}

void Some::swapto(const std::string& name) { show(name); }

int Some::update(const Param&) { return 1; }

std::shared_ptr<fl::Bitmap> Some::centredBitmap(std::shared_ptr<fl::BitmapData> tile) const {
  auto bitmap = std::make_shared<fl::Bitmap>(std::move(tile), fl::PixelSnapping::Auto, _smooth);
  bitmap->setX(-bitmap->width() / 2);
  bitmap->setY(-bitmap->height() / 2);
  return bitmap;
}

void Some::show(const std::string& name) {
  auto tile = _tm ? _tm->get(name) : nullptr;
  if (!tile) return;
  if (_bmp) removeChild(_bmp);
  _bmp = centredBitmap(std::move(tile));
  addChild(_bmp);
}

}  // namespace tavrin::core
