/*
 * Collects symbols by name, a later add of the same name replacing the earlier one, and writes
 * them as two-space-indented JSON in name order.
 */
#include "output/LibraryDescription.h"

#include <nlohmann/json.hpp>

namespace assetgen {

void LibraryDescription::addImage(const std::string& symbol, const std::string& path) {
  symbols_[symbol] = {"image", path, "", 0};
}

void LibraryDescription::addMovieClip(const std::string& symbol, const std::string& picture,
                                      const std::string& description, int frames) {
  symbols_[symbol] = {"movieclip", picture, description, frames};
}

std::string LibraryDescription::toJson() const {
  nlohmann::ordered_json symbols = nlohmann::ordered_json::object();
  for (const auto& [name, symbol] : symbols_) {
    nlohmann::ordered_json entry = {{"type", symbol.type}, {"path", symbol.path}};
    // Only movie clips carry a description, so an empty one leaves out both description and
    // frames.
    if (!symbol.description.empty()) {
      entry["description"] = symbol.description;
      entry["frames"] = symbol.frames;
    }
    symbols[name] = std::move(entry);
  }
  // ordered_json keeps the keys as written, so "name" always comes before "symbols".
  const nlohmann::ordered_json library = {{"name", name_}, {"symbols", symbols}};
  return library.dump(2) + "\n";
}

}  // namespace assetgen
