#pragma once

#include <string>

namespace tavrin::online {

// The pages the menu can open in the browser: the game's own page (the link a share carries),
// the maker's site and its pages on three networks. Each is a setting, VESTREL_PAGE_<NAME>
// (PRODUCT, MAKER, FACEBOOK, TWITTER, GOOGLE), with the public address as its default.
struct WebPages {
  std::string product;
  std::string maker;
  std::string facebook;
  std::string twitter;
  std::string google;

  static WebPages fromEnvironment();
  // The page an action names ("more", "facebook", "twitter", "google"); empty for any other.
  const std::string& forAction(const std::string& action) const;
};

}  // namespace tavrin::online
