/*
 * Turns the cross-promotion host setting into the service's base URL, with DEFAULT_PORT when the
 * setting names no port. parse does the work, and fromEnvironment feeds it the environment
 * variable and prints any problem on stderr.
 */
#include "online/PromoSettings.h"

#include <cstdlib>
#include <iostream>

#include "online/ServiceHost.h"

namespace tavrin::online {

PromoSettings PromoSettings::parse(const char* host, std::string* problem) {
  PromoSettings settings;
  const std::string setting = host != nullptr && *host != '\0' ? host : DEFAULT_HOST;
  settings.baseUrl_ = ServiceHost::baseUrl("http", setting, DEFAULT_PORT);
  // The problem text is always written when one is asked for, so an empty text means the setting
  // was accepted.
  if (problem != nullptr) {
    *problem = settings.baseUrl_ ? "" : std::string(HOST_VARIABLE) + " is not a host or host:port";
  }
  return settings;
}

PromoSettings PromoSettings::fromEnvironment() {
  std::string problem;
  PromoSettings settings = parse(std::getenv(HOST_VARIABLE), &problem);
  if (!problem.empty()) std::cerr << "vestrel: " << problem << "; no other titles are shown\n";
  return settings;
}

}  // namespace tavrin::online
