#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavrin::online {

// The address of a service from a host setting: "host" or "host:port", the host a name or a
// bracketed IPv6 address. Anything else (a scheme, a path, a user) is refused, so a setting can
// never send a request somewhere other than a host.
class ServiceHost {
 public:
  // "scheme://host:port", with defaultPort when the setting names none; with no defaultPort,
  // "scheme://host" then. Nothing when the setting is not a host or host:port.
  static std::optional<std::string> baseUrl(std::string_view scheme, std::string_view setting,
                                            std::optional<int> defaultPort);
};

}  // namespace tavrin::online
