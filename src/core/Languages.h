#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace tavrin::core {

// The languages the game speaks, by code; it starts in the first until the player's choice is
// known.
inline constexpr std::array<std::string_view, 6> LANGUAGES{"en", "de", "fr", "es", "ru", "by"};
inline constexpr std::string_view FIRST_LANGUAGE = LANGUAGES.front();

constexpr bool isLanguage(std::string_view code) {
  return std::ranges::find(LANGUAGES, code) != LANGUAGES.end();
}

}  // namespace tavrin::core
