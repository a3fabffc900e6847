#include "art/Palette.h"

namespace assetgen::art {

const std::array<BallColor, 7>& ballColors() {
  // Hues are kept far apart, and lightness spread as well, so that no two read alike on any
  // background nor for players who confuse red and green: red is dark, orange and green sit at
  // different lightness, blue is deep and purple leans to magenta.
  static const std::array<BallColor, 7> colors = {{
      {Rgb::hex(0xC8162A), Rgb::hex(0xFF7A7E), Rgb::hex(0x5E0410)},
      {Rgb::hex(0xFF9010), Rgb::hex(0xFFD08A), Rgb::hex(0x9E4200)},
      {Rgb::hex(0xFFE42A), Rgb::hex(0xFFFCC8), Rgb::hex(0xA88400)},
      {Rgb::hex(0x1C9E5C), Rgb::hex(0x94ECAC), Rgb::hex(0x0A5028)},
      {Rgb::hex(0x48E6F6), Rgb::hex(0xCAFCFF), Rgb::hex(0x0A7A8A)},
      {Rgb::hex(0x2034C0), Rgb::hex(0x8CA2FF), Rgb::hex(0x0A1470)},
      {Rgb::hex(0xC84CEA), Rgb::hex(0xF0B4FF), Rgb::hex(0x5A1078)},
  }};
  return colors;
}

}  // namespace assetgen::art
