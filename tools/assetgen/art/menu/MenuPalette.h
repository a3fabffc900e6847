#pragma once

#include "paint/Rgb.h"

namespace assetgen::art::menuPalette {

// The menu buttons' colours: bright, and apart from each other for every kind of colour vision.
inline constexpr Rgb kBlue = Rgb::hex(0x2E8BFF);
inline constexpr Rgb kOrange = Rgb::hex(0xFF7A1F);
inline constexpr Rgb kPurple = Rgb::hex(0xA048F0);
inline constexpr Rgb kTeal = Rgb::hex(0x14B8C8);
inline constexpr Rgb kGreen = Rgb::hex(0x3DBE3A);
inline constexpr Rgb kRed = Rgb::hex(0xF0394A);
inline constexpr Rgb kGold = Rgb::hex(0xF2B705);
// A button switched off, or one of a group that is not chosen.
inline constexpr Rgb kOff = Rgb::hex(0x8C8FA3);

}  // namespace assetgen::art::menuPalette
