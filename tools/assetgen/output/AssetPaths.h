#pragma once

#include "core/AssetNames.h"

namespace assetgen::paths {

// Folder and library names that the game looks its assets up by.
inline constexpr const char* kImageLibrary = tavrin::core::assets::IMAGE_LIBRARY;
inline constexpr const char* kLibraryDescription = "libraries/img1024x600.json";
inline constexpr const char* kManifest = "manifest";
inline constexpr const char* kFont = "fonts/ruslan.ttf";

}  // namespace assetgen::paths
