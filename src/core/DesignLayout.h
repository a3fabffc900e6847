#pragma once

namespace tavrin::core {

// A position as fractions of the screen's width and height.
struct ScreenFraction {
  double x = 0;
  double y = 0;
};

// The design screen all art is drawn for, and where the board and the bottle stand on it. Plain
// C++ only: the asset generator's preview lays its screens out with the same values.
struct DesignLayout {
  static constexpr int WIDTH = 1024;
  static constexpr int HEIGHT = 600;
  static constexpr int FONT_SIZE = 35;
  static constexpr double FONT_SCALE = 1.25;
  // The centre of cell (0, 0); cells follow at the ball tile's width.
  static constexpr ScreenFraction BOARD = {.x = 0.46, .y = 0.1};
  // The centre of the bottle.
  static constexpr ScreenFraction BOTTLE = {.x = 0.2, .y = 0.48};
  // A cell's side in design pixels: every ball tile is as wide.
  static constexpr int CELL = 60;
};

}  // namespace tavrin::core
