#pragma once

#include <cstddef>

namespace tavrin::core {

// The loading picture, written by the asset generator at build time.
extern const unsigned char kBackCppJpeg[];
extern const std::size_t kBackCppJpegSize;

}  // namespace tavrin::core
