#include "output/LibraryDescription.h"

#include <nlohmann/json.hpp>

namespace assetgen {

void LibraryDescription::addImage(const std::string& symbol, const std::string& path) {
  addSymbol(symbol, "image", path);
}

void LibraryDescription::addSymbol(const std::string& symbol, const std::string& type,
                                   const std::string& path) {
  symbols_[symbol] = {type, path};
}

std::string LibraryDescription::toJson() const {
  nlohmann::ordered_json symbols = nlohmann::ordered_json::object();
  for (const auto& [name, symbol] : symbols_) {
    symbols[name] = {{"type", symbol.type}, {"path", symbol.path}};
  }
  const nlohmann::ordered_json library = {{"name", name_}, {"symbols", symbols}};
  return library.dump(2) + "\n";
}

}  // namespace assetgen
