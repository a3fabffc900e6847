#pragma once

#include <optional>
#include <string>

namespace tavrin::online {

// The hosts of the two networks' share pages, from VESTREL_TWITTER_HOST and
// VESTREL_FACEBOOK_HOST (host or host:port, over HTTPS). A bad setting turns that network's
// sharing off rather than sending the player anywhere else.
class ShareSettings {
 public:
  static constexpr const char* TWITTER_VARIABLE = "VESTREL_TWITTER_HOST";
  static constexpr const char* FACEBOOK_VARIABLE = "VESTREL_FACEBOOK_HOST";
  static constexpr const char* DEFAULT_TWITTER_HOST = "twitter.com";
  static constexpr const char* DEFAULT_FACEBOOK_HOST = "www.facebook.com";

  // Reads both variables (null or empty: the default); a bad one is reported on stderr.
  static ShareSettings fromEnvironment();
  // The settings as the variables give them; null means the default. Problems go to `problem`.
  static ShareSettings parse(const char* twitter, const char* facebook,
                             std::string* problem = nullptr);

  // "https://host" or "https://host:port"; nothing when the setting is bad.
  const std::optional<std::string>& twitter() const { return twitter_; }
  const std::optional<std::string>& facebook() const { return facebook_; }

 private:
  std::optional<std::string> twitter_;
  std::optional<std::string> facebook_;
};

}  // namespace tavrin::online
