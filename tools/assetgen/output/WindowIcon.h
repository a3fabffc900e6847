#pragma once

#include <string>
#include <vector>

#include "paint/CairoHandles.h"

namespace assetgen {

// C++ source of the icon a window carries (`kWindowIcon`, `kWindowIconSize`): for each picture its
// width, its height and its pixels as unpremultiplied 0xAARRGGBB, one `unsigned long` each, the
// form in which X11 takes the _NET_WM_ICON property.
std::string windowIconSource(const std::vector<SurfacePtr>& pictures);

}  // namespace assetgen
