#include "menu/widgets/ItemDef.h"

namespace tavrin::menu {

std::string ItemDef::textIn(const std::string& lang) const {
  const auto found = texts.find(lang);
  return found == texts.end() ? std::string() : found->second;
}

}  // namespace tavrin::menu
