#pragma once

#include <optional>
#include <string>

namespace tavrin::online {

// Where the user-data service is and the key both sides scramble with, from
// VESTREL_USERDATA_HOST (host or host:port) and VESTREL_USERDATA_KEY (16 printable ASCII
// characters). A bad setting leaves the service unreachable rather than sending anywhere else.
class UserDataSettings {
 public:
  static constexpr const char* HOST_VARIABLE = "VESTREL_USERDATA_HOST";
  static constexpr const char* KEY_VARIABLE = "VESTREL_USERDATA_KEY";
  static constexpr const char* DEFAULT_HOST = "localhost";
  static constexpr const char* DEFAULT_KEY = "Vu7#kQ2p!Lm9xR4z";
  static constexpr int DEFAULT_PORT = 8276;
  static constexpr std::size_t KEY_LENGTH = 16;

  // Reads both variables (null or empty: the default); a bad one is reported on stderr, once.
  static UserDataSettings fromEnvironment();
  // host and key as the variables give them; null means the default. Problems go to `problem`.
  static UserDataSettings parse(const char* host, const char* key, std::string* problem = nullptr);

  // "http://host:port", or nothing when a setting is bad.
  const std::optional<std::string>& baseUrl() const { return baseUrl_; }
  const std::string& key() const { return key_; }

 private:
  std::optional<std::string> baseUrl_;
  std::string key_ = DEFAULT_KEY;
};

}  // namespace tavrin::online
