/*
 * Turns the two share host settings into HTTPS base URLs with no default port, checking each on
 * its own. parse gathers every problem into one text, and fromEnvironment prints it once.
 */
#include "online/ShareSettings.h"

#include <cstdlib>
#include <iostream>

#include "online/ServiceHost.h"

namespace tavrin::online {

namespace {

std::optional<std::string> pageOf(const char* setting, const char* fallback, const char* variable,
                                  std::string& problems) {
  const std::string host = setting != nullptr && *setting != '\0' ? setting : fallback;
  auto page = ServiceHost::baseUrl("https", host, std::nullopt);
  if (!page) {
    // Both settings are always checked, so two bad ones give both messages, joined by "; ".
    problems +=
        (problems.empty() ? "" : "; ") + std::string(variable) + " is not a host or host:port";
  }
  return page;
}

}  // namespace

ShareSettings ShareSettings::parse(const char* twitter, const char* facebook,
                                   std::string* problem) {
  std::string problems;
  ShareSettings settings;
  settings.twitter_ = pageOf(twitter, DEFAULT_TWITTER_HOST, TWITTER_VARIABLE, problems);
  settings.facebook_ = pageOf(facebook, DEFAULT_FACEBOOK_HOST, FACEBOOK_VARIABLE, problems);
  if (problem != nullptr) *problem = problems;
  return settings;
}

ShareSettings ShareSettings::fromEnvironment() {
  std::string problem;
  ShareSettings settings =
      parse(std::getenv(TWITTER_VARIABLE), std::getenv(FACEBOOK_VARIABLE), &problem);
  if (!problem.empty()) std::cerr << "vestrel: " << problem << "; sharing there is off\n";
  return settings;
}

}  // namespace tavrin::online
