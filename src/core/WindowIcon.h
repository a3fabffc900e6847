#pragma once

#include <cstddef>

namespace tavrin::core {

// The window's icon as X11's _NET_WM_ICON takes it, written by the asset generator at build time.
extern const unsigned long kWindowIcon[];
extern const std::size_t kWindowIconSize;

}  // namespace tavrin::core
