#pragma once

#include <filesystem>

namespace testing_support {

// The built game's folder: its entry, its program and every asset the generator made.
inline const std::filesystem::path kGameDir = VESTREL_GAME_DIR;

}  // namespace testing_support
