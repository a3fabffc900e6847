/*
 * Fills the static layout values once, from the design screen and the screen resolution. Every
 * scale is the screen's size over the design's size.
 */
#include "core/Config.h"

#include <algorithm>

#include "core/AssetNames.h"
#include "platform/window/Capabilities.h"

namespace tavrin::core {

void Config::init() {
  GLOBAL = {.w = DesignLayout::WIDTH,
            .h = DesignLayout::HEIGHT,
            .fsize = DesignLayout::FONT_SIZE,
            .fscale = DesignLayout::FONT_SCALE,
            .imgPath = assets::IMAGE_LIBRARY,
            .xmlPath = assets::DESCRIPTIONS};
  BOARD = DesignLayout::BOARD;
  BOTTLE = DesignLayout::BOTTLE;

  WIDTH = static_cast<int>(fl::Capabilities::screenResolutionX());
  HEIGHT = static_cast<int>(fl::Capabilities::screenResolutionY());
  CENTERX = static_cast<int>(WIDTH * 0.5);
  CENTERY = static_cast<int>(HEIGHT * 0.5);

  WIDTH_IMG = GLOBAL.w;
  HEIGHT_IMG = GLOBAL.h;
  // On a 1280 x 720 screen SCALEX is 1.25 and SCALEY is 1.2. SCALE is then 1.2, so the art fits
  // both ways.
  SCALEX = static_cast<double>(WIDTH) / WIDTH_IMG;
  SCALEY = static_cast<double>(HEIGHT) / HEIGHT_IMG;
  SCALE = std::min(SCALEX, SCALEY);

  FSIZE = GLOBAL.fsize;
  // With a SCALE of 1.2, FSCALE is 1.25 × 1.2 = 1.5.
  FSCALE = GLOBAL.fscale * SCALE;

  IMGPATH = GLOBAL.imgPath;
  XMLPATH = GLOBAL.xmlPath;
}

}  // namespace tavrin::core
