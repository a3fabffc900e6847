#pragma once

#include <functional>
#include <optional>
#include <string>

#include "online/ShareSettings.h"

namespace tavrin::online {

// Recommends the game on a social network: builds the address of the network's share page with
// the message, subject and link filled in, and opens it in the browser, or hands it to a
// fallback function instead.
class Share {
 public:
  static constexpr const char* FACEBOOK = "facebook";
  static constexpr const char* TWITTER = "twitter";
  // Receives the share page's address in place of the browser.
  using Fallback = std::function<void(const std::string& address)>;

  // What a share leaves out is taken from here.
  struct Defaults {
    // Any network but "twitter" (none included) shares on Facebook.
    std::optional<std::string> socialNetwork = TWITTER;
    std::string url{};
    Fallback fallback{};
    // Where the Facebook page returns to; left out of its address when there is none.
    std::optional<std::string> facebookRedirectURI{};
    std::string subject{};
  };

  explicit Share(ShareSettings settings = ShareSettings::fromEnvironment())
      : settings_(std::move(settings)) {}

  void init(Defaults defaults) { defaults_ = std::move(defaults); }
  // Opens the share page of socialNetwork with text as its message and url as its link.
  void share(const std::string& text, std::optional<std::string> subject = std::nullopt,
             std::optional<std::string> url = std::nullopt,
             std::optional<std::string> socialNetwork = std::nullopt,
             Fallback fallback = nullptr) const;

 private:
  std::optional<std::string> address(const std::string& text, const std::string& subject,
                                     const std::string& url, const std::string& network) const;

  ShareSettings settings_;
  Defaults defaults_;
};

}  // namespace tavrin::online
