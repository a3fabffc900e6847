/*
 * Checks SaveFailureText::compose, which turns a save error code and the save file's path into a
 * message in the chosen language. Each case must contain its expected phrase and show the path on
 * a line of its own. Across all known languages, the three covered disk errors must give distinct
 * texts.
 */
#include "menu/screens/SaveFailureText.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <set>

#include "core/Languages.h"

namespace tavrin::menu {
namespace {

const std::string kFile = "/home/ann/.local/share/Tavrin Games/Vestrel/vestrel.json";

// Wraps the errno value as a generic-category error code and always passes the same path, so only
// the language and the error vary.
std::string textOf(std::string_view lang, int error) {
  return SaveFailureText::compose(lang, std::error_code(error, std::generic_category()), kFile);
}

TEST(SaveFailureText, NamesWhyInTheLanguageAndWhereTheFileIs) {
  struct Case {
    std::string_view lang;
    int error;
    std::string_view says;
  };
  for (const Case& c : {
           Case{"en", ENOSPC, "The game cannot be saved: the disk is full."},
           Case{"en", EDQUOT, "the disk is full."},
           Case{"de", EROFS, "Der Datenordner ist schreibgeschützt."},
           Case{"ru", EACCES, "нет прав на запись в папку с данными."},
           Case{"by", ENOSPC, "Не атрымоўваецца захаваць гульню: дыск запоўнены."},
           // No words of the game's own: the system's, in English.
           Case{"fr", EIO, "sauvegardée\u00A0: Input/output error."},
           // A language the game does not speak, or none chosen yet: English.
           Case{"xx", EROFS, "The game cannot be saved: the data folder is read-only."},
       }) {
    const std::string text = textOf(c.lang, c.error);
    EXPECT_NE(text.find(c.says), std::string::npos) << c.lang << ": " << text;
    // The path must sit between two newlines, so it stands on its own line in every language.
    EXPECT_NE(text.find("\n" + kFile + "\n"), std::string::npos) << text;
  }
}

TEST(SaveFailureText, EveryLanguageHasItsOwnWords) {
  std::set<std::string> texts;
  for (const int error : {ENOSPC, EROFS, EACCES}) {
    for (const std::string_view lang : core::LANGUAGES) texts.insert(textOf(lang, error));
  }
  // Expects one distinct text per error per language; a language that reused another's words would
  // collapse two entries of the set.
  EXPECT_EQ(texts.size(), 3 * core::LANGUAGES.size());
}

}  // namespace
}  // namespace tavrin::menu
