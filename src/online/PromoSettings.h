#pragma once

#include <optional>
#include <string>

namespace tavrin::online {

// Where the cross-promotion service is, from VESTREL_PROMO_HOST (host or host:port). A bad
// setting leaves the service unreachable rather than sending anywhere else.
class PromoSettings {
 public:
  static constexpr const char* HOST_VARIABLE = "VESTREL_PROMO_HOST";
  static constexpr const char* DEFAULT_HOST = "localhost";
  static constexpr int DEFAULT_PORT = 8082;

  // Reads the variable (null or empty: the default); a bad one is reported on stderr.
  static PromoSettings fromEnvironment();
  // host as the variable gives it; null means the default. A problem goes to `problem`.
  static PromoSettings parse(const char* host, std::string* problem = nullptr);

  // "http://host:port", or nothing when the setting is bad.
  const std::optional<std::string>& baseUrl() const { return baseUrl_; }

 private:
  std::optional<std::string> baseUrl_;
};

}  // namespace tavrin::online
