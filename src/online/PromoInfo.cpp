/*
 * Builds one promotion title from a list line's fields and finds its name by language code, with
 * titles placed in FIELDS order from "en" on.
 */
#include "online/PromoInfo.h"

#include <algorithm>
#include <string_view>

namespace tavrin::online {

namespace {

// This is the index of "en" in FIELDS, so titles[i] comes from field 3 + i.
constexpr std::size_t kFirstTitle = 3;

}  // namespace

std::optional<PromoInfo> PromoInfo::fromFields(const std::vector<std::string>& fields) {
  if (fields.size() < 2 || fields[0].empty() || fields[1].empty()) return std::nullopt;
  PromoInfo info{.id = fields[0], .url = fields[1]};
  if (fields.size() > 2) info.urlFree = fields[2];
  // There are always 6 titles, with missing ones empty, so title() can index by FIELDS position.
  for (std::size_t i = kFirstTitle; i < FIELD_COUNT; ++i) {
    info.titles.push_back(i < fields.size() ? std::optional(fields[i]) : std::nullopt);
  }
  return info;
}

std::optional<std::string> PromoInfo::title(const std::string& lang) const {
  const auto* found = std::find(std::begin(FIELDS) + kFirstTitle, std::end(FIELDS), lang);
  const auto index = static_cast<std::size_t>(found - std::begin(FIELDS));
  // An unknown code such as "it" gives found == end and returns nothing.
  if (found == std::end(FIELDS) || index - kFirstTitle >= titles.size()) return std::nullopt;
  return titles[index - kFirstTitle];
}

}  // namespace tavrin::online
