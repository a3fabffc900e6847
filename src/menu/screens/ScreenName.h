#pragma once

#include <string_view>

// The names of the menu's screens: the keys of the screen table, which actions and the
// controller ask for.
namespace tavrin::menu::screen {

inline constexpr std::string_view INTRO = "intro";
inline constexpr std::string_view LANG = "lang";
inline constexpr std::string_view MAIN = "main";
inline constexpr std::string_view THEMES = "themes";
inline constexpr std::string_view EMH = "emh";
inline constexpr std::string_view PLAY = "play";
inline constexpr std::string_view GAME = "game";
inline constexpr std::string_view EXIT = "exit";
inline constexpr std::string_view SETTINGS_MAIN = "settings_main";
inline constexpr std::string_view SETTINGS_GAME = "settings_game";
inline constexpr std::string_view LEADERBOARD_PLAY = "leaderboard_play";
inline constexpr std::string_view LEADERBOARD_MAIN = "leaderboard_main";
inline constexpr std::string_view ABOUT = "about";
inline constexpr std::string_view THE_END = "theend";

}  // namespace tavrin::menu::screen
