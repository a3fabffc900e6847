/*
 * Checks UserDataSettings::parse, which turns a host setting and a key setting into a service
 * address and a key. A null or empty host gives the local host on the port shown in the table. A
 * host may be a name, an IPv4 address or a bracketed IPv6 address, with an optional port from 1 to
 * 65535. Anything else leaves no address and gives a problem text naming HOST_VARIABLE. A key must
 * be exactly KEY_LENGTH printable ASCII characters; a bad key also leaves no address, and the
 * problem text never contains it.
 */
#include "online/UserDataSettings.h"

#include <gtest/gtest.h>

namespace tavrin::online {
namespace {

TEST(UserDataSettingsTest, HostSettingGivesTheServiceAddressOrNone) {
  const struct {
    const char* host;
    const char* url;  // null: the setting is refused
  } cases[] = {
      {nullptr, "http://localhost:8276"},
      {"", "http://localhost:8276"},
      {"scores.example.org", "http://scores.example.org:8276"},
      {"127.0.0.1:9000", "http://127.0.0.1:9000"},
      {"[::1]", "http://[::1]:8276"},
      {"[::1]:81", "http://[::1]:81"},
      {"host:0", nullptr},
      {"host:65536", nullptr},
      {"host:", nullptr},
      {"host:80x", nullptr},
      {":80", nullptr},
      {"user@host", nullptr},
      {"host/path", nullptr},
      {"http://host", nullptr},
      {"host name", nullptr},
      {"-host", nullptr},
      {"[::1", nullptr},
  };
  for (const auto& c : cases) {
    std::string problem;
    // Passing a null key keeps this table about the host alone.
    const auto settings = UserDataSettings::parse(c.host, nullptr, &problem);
    if (c.url == nullptr) {
      EXPECT_FALSE(settings.baseUrl()) << c.host;
      EXPECT_NE(problem.find(UserDataSettings::HOST_VARIABLE), std::string::npos) << c.host;
    } else {
      // value_or("none") makes a missing address fail with readable text instead of dereferencing
      // an empty optional.
      EXPECT_EQ(settings.baseUrl().value_or("none"), c.url) << (c.host ? c.host : "null");
      EXPECT_EQ(problem, "");
    }
  }
}

TEST(UserDataSettingsTest, KeyMustBeSixteenPrintableCharactersAndIsNeverEchoed) {
  EXPECT_EQ(UserDataSettings::parse(nullptr, nullptr).key(), UserDataSettings::DEFAULT_KEY);
  EXPECT_EQ(std::string(UserDataSettings::DEFAULT_KEY).size(), UserDataSettings::KEY_LENGTH);
  // Space and tilde, the two ends of the printable range, are both accepted.
  EXPECT_EQ(UserDataSettings::parse(nullptr, " ~0123456789abcd").key(), " ~0123456789abcd");
  // In order: too short, one character too long, a DEL byte at the end, and a two-byte non-ASCII
  // sequence at the end.
  for (const char* bad :
       {"short", "0123456789abcdefg", "0123456789abcd\x7F", "0123456789abc\xC3\xA9"}) {
    std::string problem;
    const auto settings = UserDataSettings::parse(nullptr, bad, &problem);
    EXPECT_FALSE(settings.baseUrl()) << bad;
    EXPECT_NE(problem.find(UserDataSettings::KEY_VARIABLE), std::string::npos);
    // The refused key must never appear in the problem text.
    EXPECT_EQ(problem.find(bad), std::string::npos);
  }
}

}  // namespace
}  // namespace tavrin::online
