/*
 * Looks up a record's text by language; a missing language gives an empty string.
 */
#include "menu/widgets/ItemDef.h"

namespace tavrin::menu {

std::string ItemDef::textIn(std::string_view lang) const {
  const auto found = texts.find(std::string(lang));
  return found == texts.end() ? std::string() : found->second;
}

}  // namespace tavrin::menu
