/*
 * Checks a host setting and builds a base URL from it. baseUrl splits off a port at the last
 * colon, and parsePort accepts only 1 to 65535. The host must be a plain name or a bracketed IPv6
 * address, so any other character refuses the whole setting.
 */
#include "online/ServiceHost.h"

#include <algorithm>
#include <charconv>

namespace tavrin::online {

namespace {

bool isHostCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '-';
}

bool isHostName(std::string_view host) {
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
  // The digits must fill the whole text, so "80x" and the empty text are refused; "-1" parses but
  // fails the range check below.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
  if (port < 1 || port > 65535) return {};
  return port;
}

}  // namespace

std::optional<std::string> ServiceHost::baseUrl(std::string_view scheme, std::string_view setting,
                                                std::optional<int> defaultPort) {
  std::string_view host = setting;
  std::optional<int> port = defaultPort;
  bool portValid = true;
  const std::size_t colon = setting.rfind(':');
  const bool bracketed = !setting.empty() && setting.front() == '[';
  // In a bracketed setting only a colon right after ']' splits off a port: "[::1]:9000" gives host
  // "[::1]" and port 9000. In "[::1]" the last colon lies inside the brackets, so the default port
  // stays.
  if (colon != std::string_view::npos && (!bracketed || setting[colon - 1] == ']')) {
    host = setting.substr(0, colon);
    port = parsePort(setting.substr(colon + 1));
    portValid = port.has_value();
  }
  if (!portValid || !(isHostName(host) || isBracketedAddress(host))) return {};
  std::string url = std::string(scheme) + "://" + std::string(host);
  if (port) url += ":" + std::to_string(*port);
  return url;
}

}  // namespace tavrin::online
