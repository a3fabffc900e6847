#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace tavrin::online {

// One title offered by the cross-promotion service: its id, the page to open, a second page
// address and its name in each of the game's languages.
struct PromoInfo {
  // The line's fields, in this order; the titles follow the two addresses.
  static constexpr const char* FIELDS[] = {"id", "url", "urlFree", "en", "fr",
                                           "ru", "by",  "de",      "es"};
  static constexpr std::size_t FIELD_COUNT = std::size(FIELDS);

  std::string id;
  std::string url;
  std::optional<std::string> urlFree{};
  std::vector<std::optional<std::string>> titles{};  // en, fr, ru, by, de, es; missing ones empty

  // A title from the fields of one list line; nothing without an id and a page to open. Fields
  // past the last known one are ignored.
  static std::optional<PromoInfo> fromFields(const std::vector<std::string>& fields);
  // The title in lang ("en", "de", ...), or nothing when the line gave none.
  std::optional<std::string> title(const std::string& lang) const;
};

}  // namespace tavrin::online
