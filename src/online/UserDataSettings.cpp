/*
 * Checks the user-data host and key settings and builds the base URL and key from them. parse
 * reports at most one problem, the host's before the key's, and fromEnvironment prints it.
 */
#include "online/UserDataSettings.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "online/ServiceHost.h"

namespace tavrin::online {

namespace {

bool isKey(std::string_view key) {
  return key.size() == UserDataSettings::KEY_LENGTH &&
         std::all_of(key.begin(), key.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

}  // namespace

UserDataSettings UserDataSettings::parse(const char* host, const char* key, std::string* problem) {
  UserDataSettings settings;
  const std::string hostSetting = host != nullptr && *host != '\0' ? host : DEFAULT_HOST;
  const std::string keySetting = key != nullptr && *key != '\0' ? key : DEFAULT_KEY;
  settings.baseUrl_ = ServiceHost::baseUrl("http", hostSetting, DEFAULT_PORT);
  std::string found;
  if (!settings.baseUrl_) {
    found = std::string(HOST_VARIABLE) + " is not a host or host:port";
  } else if (!isKey(keySetting)) {
    // The key is a secret: it is not repeated here.
    found = std::string(KEY_VARIABLE) + " is not 16 printable ASCII characters";
    // A bad key also clears the URL, so no request goes out scrambled with the default key in its
    // place; key_ keeps its default.
    settings.baseUrl_.reset();
  } else {
    settings.key_ = keySetting;
  }
  if (problem != nullptr) *problem = found;
  return settings;
}

UserDataSettings UserDataSettings::fromEnvironment() {
  std::string problem;
  UserDataSettings settings =
      parse(std::getenv(HOST_VARIABLE), std::getenv(KEY_VARIABLE), &problem);
  if (!problem.empty()) {
    std::cerr << "vestrel: " << problem << "; the online scores are off\n";
  }
  return settings;
}

}  // namespace tavrin::online
