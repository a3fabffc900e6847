/*
 * Checks that a host setting becomes the service's base URL: none or empty gives a local default,
 * and a bare host gets the service's port. An explicit port is kept, while a scheme or a path is
 * refused.
 */
#include "online/PromoSettings.h"

#include <gtest/gtest.h>

namespace tavrin::online {
namespace {

TEST(PromoSettingsTest, HostSettingGivesTheServiceAddressOnItsOwnPort) {
  const struct {
    const char* host;
    const char* url;  // null: refused
  } cases[] = {
      {nullptr, "http://localhost:8082"},
      {"", "http://localhost:8082"},
      {"promo.example.org", "http://promo.example.org:8082"},
      {"127.0.0.1:9000", "http://127.0.0.1:9000"},
      {"http://promo.example.org", nullptr},
      {"host/path", nullptr},
  };
  for (const auto& c : cases) {
    std::string problem;
    // A problem message is written exactly when no URL results.
    const auto settings = PromoSettings::parse(c.host, &problem);
    EXPECT_EQ(settings.baseUrl().value_or("none"), c.url ? c.url : "none")
        << (c.host ? c.host : "null");
    EXPECT_EQ(problem.empty(), c.url != nullptr) << (c.host ? c.host : "null");
  }
}

}  // namespace
}  // namespace tavrin::online
