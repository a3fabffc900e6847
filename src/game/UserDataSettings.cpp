#include "game/UserDataSettings.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <string_view>

namespace tavrin::game {

namespace {

bool isHostCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '-';
}

bool isHostName(std::string_view host) {
  // A host name is 1 to 253 letters, digits, dots and hyphens that does not start with a dot or a
  // hyphen; labels and their lengths are not checked.
  return !host.empty() && host.size() <= 253 && host.front() != '-' && host.front() != '.' &&
         std::all_of(host.begin(), host.end(), isHostCharacter);
}

// An IPv6 address in brackets, as a URL carries it.
bool isBracketedAddress(std::string_view host) {
  return host.size() > 2 && host.front() == '[' && host.back() == ']' &&
         std::all_of(host.begin() + 1, host.end() - 1, [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') ||
                  c == ':' || c == '.';
         });
}

std::optional<int> parsePort(std::string_view text) {
  int port = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  // Only text that is wholly a number from 1 to 65535 gives a port, so "80x", "" and "0" all give
  // nothing.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
  if (port < 1 || port > 65535) return {};
  return port;
}

// "http://host:port" from "host" or "host:port", or nothing when it is neither.
std::optional<std::string> baseUrlOf(std::string_view setting) {
  std::string_view host = setting;
  std::optional<int> port = UserDataSettings::DEFAULT_PORT;
  const std::size_t colon = setting.rfind(':');
  const bool bracketed = !setting.empty() && setting.front() == '[';
  // The last colon splits off a port unless the setting is bracketed and that colon lies inside
  // the brackets: "[::1]" keeps the default port, while "[::1]:9000" splits at the colon after
  // ']'.
  if (colon != std::string_view::npos && (!bracketed || setting[colon - 1] == ']')) {
    host = setting.substr(0, colon);
    port = parsePort(setting.substr(colon + 1));
  }
  if (!port || !(isHostName(host) || isBracketedAddress(host))) return {};
  return "http://" + std::string(host) + ":" + std::to_string(*port);
}

bool isKey(std::string_view key) {
  return key.size() == UserDataSettings::KEY_LENGTH &&
         std::all_of(key.begin(), key.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

}  // namespace

UserDataSettings UserDataSettings::parse(const char* host, const char* key, std::string* problem) {
  UserDataSettings settings;
  // A null or empty value falls back to the default for that setting.
  const std::string hostSetting = host != nullptr && *host != '\0' ? host : DEFAULT_HOST;
  const std::string keySetting = key != nullptr && *key != '\0' ? key : DEFAULT_KEY;
  settings.baseUrl_ = baseUrlOf(hostSetting);
  std::string found;
  if (!settings.baseUrl_) {
    found = std::string(HOST_VARIABLE) + " is not a host or host:port";
  } else if (!isKey(keySetting)) {
    // The key is a secret: it is not repeated here.
    found = std::string(KEY_VARIABLE) + " is not 16 printable ASCII characters";
    // A bad key also drops the URL, so invalid settings never give a URL without a key; key_ is
    // set only when both settings pass.
    settings.baseUrl_.reset();
  } else {
    settings.key_ = keySetting;
  }
  // When both settings pass, problem is set to an empty string.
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

}  // namespace tavrin::game
