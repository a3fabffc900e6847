#pragma once

#include <string>

#include "core/DesignLayout.h"

namespace tavrin::core {

// The design screen the art is drawn for.
struct DesignScreen {
  int w = 0;
  int h = 0;
  int fsize = 0;
  double fscale = 0;
  std::string imgPath;
  std::string xmlPath;
};

// Layout values computed once from the screen resolution: all art is drawn for a 1024 x 600
// design screen and scaled and placed with these.
class Config {
 public:
  static inline int WIDTH = 0;   // screen width in pixels
  static inline int HEIGHT = 0;  // screen height in pixels
  static inline int WIDTH_IMG = 0;
  static inline int HEIGHT_IMG = 0;
  static inline double SCALEX = 0;  // full-screen pictures, horizontally
  static inline double SCALEY = 0;  // full-screen pictures, vertically
  static inline double SCALE = 0;   // uniform scale of art: the smaller of the two
  static inline int CENTERX = 0;
  static inline int CENTERY = 0;
  static inline int FSIZE = 0;
  static inline double FSCALE = 0;    // scale of texts
  static inline std::string IMGPATH;  // the image library, prefix of every image id
  static inline std::string XMLPATH;  // folder of the atlas descriptions
  static inline ScreenFraction BOARD;
  static inline ScreenFraction BOTTLE;
  static inline DesignScreen GLOBAL;

  Config() = delete;

  // Computes every value from the screen resolution (not the window's size: the stage is full
  // screen by then). Later changes of the window leave the values as they are.
  static void init();
};

}  // namespace tavrin::core
