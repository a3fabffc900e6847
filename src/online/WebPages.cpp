/*
 * Gives the game's web pages from the environment, each variable overriding its built-in address
 * when set and not empty. forAction maps a menu action to one of them.
 */
#include "online/WebPages.h"

#include <cstdlib>

namespace tavrin::online {

namespace {

std::string setting(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : fallback;
}

}  // namespace

WebPages WebPages::fromEnvironment() {
  return {
      .product = setting("VESTREL_PAGE_PRODUCT", "https://tavringames.com/vestrel-vudev"),
      .maker = setting("VESTREL_PAGE_MAKER", "https://tavringames.com"),
      .facebook = setting("VESTREL_PAGE_FACEBOOK", "https://www.facebook.com/tavringames"),
      .twitter = setting("VESTREL_PAGE_TWITTER", "https://twitter.com/tavringames"),
      .google = setting("VESTREL_PAGE_GOOGLE", "https://plus.google.com/+tavringames"),
  };
}

const std::string& WebPages::forAction(const std::string& action) const {
  static const std::string none;
  if (action == "more") return maker;
  if (action == "facebook") return facebook;
  if (action == "twitter") return twitter;
  if (action == "google") return google;
  // Any other action, "product" among them, gives a static empty string, so the returned reference
  // stays valid.
  return none;
}

}  // namespace tavrin::online
