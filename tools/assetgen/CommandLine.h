#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace assetgen {

struct Options {
  std::filesystem::path out;                        // the game folder
  std::optional<std::filesystem::path> embed;       // C++ source of the loading picture
  std::optional<std::filesystem::path> windowIcon;  // C++ source of the window's icon
  std::optional<std::filesystem::path> appIcons;    // hicolor theme folder for the desktop's icons
  std::optional<std::filesystem::path> font;        // the game's TTF, for the pictures' words
  std::optional<std::filesystem::path> icons;       // the pictogram package's icons folder
  std::optional<std::filesystem::path> flags;       // the flag package's folder of 4:3 flags
  std::optional<std::filesystem::path> sheet;       // contact sheet PNG for review
  std::optional<std::filesystem::path> preview;     // folder of mock screens for review
};

// Reads `--out DIR [--embed FILE] [--window-icon FILE] [--app-icons DIR] [--font TTF] [--icons DIR]
// [--flags DIR] [--sheet FILE]
// [--preview DIR]`; throws std::invalid_argument with a usage message on anything else.
Options parseCommandLine(const std::vector<std::string>& arguments);

}  // namespace assetgen
