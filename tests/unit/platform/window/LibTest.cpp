/*
 * Tests that Lib::getURL hands a URL to the browser opener only when it is an http or https web
 * address.
 */
#include "platform/window/Lib.h"

#include <gtest/gtest.h>

#include "support/StubUrlOpener.h"

namespace fl {
namespace {

TEST(LibTest, GetUrlOpensOnlyWebAddresses) {
  const struct {
    std::string url;
    bool opened;
  } cases[] = {
      {"http://example.org/page?a=1&b=%20", true},
      {"https://example.org", true},
      {"HTTPS://example.org/", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"xdg-open http://example.org", false},
      {"--help", false},
      {"http:example.org", false},
      {"http://", false},
      {"http:///path", false},
      {"ftp://example.org", false},
      {" http://example.org", false},
      {"http://example.org/a b", false},
      {"http://example.org/\n--x", false},
      {"", false},
  };
  // The cases show the scheme is matched without regard to case, a host is required, and a leading
  // space, inner space or line break is refused. An accepted URL must reach the stub opener
  // unchanged and exactly once; a refused one must not reach it at all.
  for (const auto& c : cases) {
    testing_support::StubUrlOpener browser;
    EXPECT_EQ(Lib::getURL(c.url), c.opened) << c.url;
    EXPECT_EQ(browser.opened(),
              c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{})
        << c.url;
  }
}

}  // namespace
}  // namespace fl
