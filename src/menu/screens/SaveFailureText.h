#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace tavrin::menu {

// What the player reads when the game cannot be saved: that it cannot, why, where, and that
// the game goes on.
class SaveFailureText {
 public:
  SaveFailureText() = delete;

  // The message in lang (English for a language the game does not speak); the reason in
  // English where the game has no words for it.
  static std::string compose(std::string_view lang, std::error_code why, const std::string& file);
};

}  // namespace tavrin::menu
