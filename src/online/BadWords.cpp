/*
 * Rejects leaderboard names that hold a listed word: the name is lower-cased in its ASCII letters,
 * then searched for each word.
 */
#include "online/BadWords.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/Tools.h"

namespace tavrin::online {

namespace {

constexpr std::array<std::string_view, 24> kWords{
    "tavrin", "porn",  "fuck",  "suck",  "suxxx", "shit",   "crap",  "bitch",
    "merde",  "slut",  "moron", "idiot", "ass",   "cock",   "gay",   "cunt",
    "nigger", "penis", "whore", "nigga", "cum",   "mierda", "perra", "puta"};

}  // namespace

bool BadWords::checkBadWords(std::string_view name) {
  const std::string lower = core::Tools::lowerAscii(std::string(name));
  // This is a plain substring search, so a word inside a longer name counts too: "Classic" holds
  // "ass" and is refused.
  return std::ranges::any_of(
      kWords, [&lower](std::string_view word) { return lower.find(word) != std::string::npos; });
}

}  // namespace tavrin::online
