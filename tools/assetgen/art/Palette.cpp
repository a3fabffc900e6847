#include "art/Palette.h"

namespace assetgen::art {

const std::array<BallColor, 7>& ballColors() {
  // Hues are kept far apart (and lightness varied) so that no two read alike on any background.
  static const std::array<BallColor, 7> colors = {{
      {Rgb::hex(0xE62634), Rgb::hex(0xFF8A8A), Rgb::hex(0x7A0612)},
      {Rgb::hex(0xFF8A12), Rgb::hex(0xFFD08A), Rgb::hex(0x9A4100)},
      {Rgb::hex(0xFFD91A), Rgb::hex(0xFFFBC2), Rgb::hex(0xA07E00)},
      {Rgb::hex(0x35C43A), Rgb::hex(0xA8F59A), Rgb::hex(0x0E5E1A)},
      {Rgb::hex(0x1ED6EA), Rgb::hex(0xB8FBFF), Rgb::hex(0x06707F)},
      {Rgb::hex(0x3868FF), Rgb::hex(0xA8C0FF), Rgb::hex(0x10268A)},
      {Rgb::hex(0xAE3AE8), Rgb::hex(0xE5A8FF), Rgb::hex(0x4F1077)},
  }};
  return colors;
}

}  // namespace assetgen::art
