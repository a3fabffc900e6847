#include "core/Config.h"

#include <algorithm>

#include "platform/Capabilities.h"

namespace tavrin::core {

void Config::init() {
  GLOBAL = {.w = 1024,
            .h = 600,
            .fsize = 35,
            .fscale = 1.25,
            .imgPath = "img1024x600",
            .xmlPath = "xml1024x600"};
  BOARD = {.x = 0.46, .y = 0.1};
  BOTTLE = {.x = 0.2, .y = 0.48};

  WIDTH = static_cast<int>(fl::Capabilities::screenResolutionX());
  HEIGHT = static_cast<int>(fl::Capabilities::screenResolutionY());
  CENTERX = static_cast<int>(WIDTH * 0.5);
  CENTERY = static_cast<int>(HEIGHT * 0.5);

  WIDTH_IMG = GLOBAL.w;
  HEIGHT_IMG = GLOBAL.h;
  SCALEX = static_cast<double>(WIDTH) / WIDTH_IMG;
  SCALEY = static_cast<double>(HEIGHT) / HEIGHT_IMG;
  SCALE = std::min(SCALEX, SCALEY);

  FSIZE = GLOBAL.fsize;
  FSCALE = GLOBAL.fscale * SCALE;

  IMGPATH = GLOBAL.imgPath;
  XMLPATH = GLOBAL.xmlPath;
}

}  // namespace tavrin::core
