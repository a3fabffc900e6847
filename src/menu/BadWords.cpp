#include "menu/BadWords.h"

#include <algorithm>
#include <array>
#include <string>

namespace tavrin::menu {

namespace {

constexpr std::array<std::string_view, 24> kWords{
    "tavrin", "porn",  "fuck",  "suck",  "suxxx", "shit",   "crap",  "bitch",
    "merde",  "slut",  "moron", "idiot", "ass",   "cock",   "gay",   "cunt",
    "nigger", "penis", "whore", "nigga", "cum",   "mierda", "perra", "puta"};

}  // namespace

bool BadWords::checkBadWords(std::string_view name) {
  std::string lower(name);
  // Bytes of other letters stay as they are, so UTF-8 stays intact.
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return std::ranges::any_of(
      kWords, [&lower](std::string_view word) { return lower.find(word) != std::string::npos; });
}

}  // namespace tavrin::menu
