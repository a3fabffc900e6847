/*
 * Builds the loading screen from a picture made at the design size, which the sprite's own scale
 * then stretches to the screen.
 */
#include "core/PreloadCpp.h"

#include "core/BackCpp.h"
#include "core/DesignLayout.h"

namespace tavrin::core {

PreloadCpp::PreloadCpp(double sx, double sy) {
  setScaleX(sx);
  setScaleY(sy);
  back_ = std::make_shared<fl::Bitmap>(BackCpp::create(DesignLayout::WIDTH, DesignLayout::HEIGHT),
                                       fl::PixelSnapping::AUTO, true);
  addChild(back_);
}

}  // namespace tavrin::core
