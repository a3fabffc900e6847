/*
 * Checks how Share builds a sharing address from a text, a link and a network name, using the
 * hosts given to ShareSettings::parse, and where that address is sent. Each case gives the whole
 * expected address. The link and the text are percent-encoded, and the twitter text ends with the
 * link without its scheme. Any network other than exactly "twitter" goes to the facebook sharer,
 * and the init link is used when none is passed. An address goes to a handler passed to share,
 * else to the init fallback, else to the browser. A refused host setting makes share open nothing
 * for that network.
 */
#include "online/Share.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/StubUrlOpener.h"

namespace tavrin::online {
namespace {

const ShareSettings kHosts = ShareSettings::parse("tw.test", "fb.test");

TEST(ShareTest, ShareAddressEncodesEveryPart) {
  const struct {
    const char* what;
    std::string text;
    std::optional<std::string> url;
    std::optional<std::string> network;
    std::optional<std::string> redirect;
    std::string address;
  } cases[] = {
      {"twitter, http, an exclamation mark", "My favorite puzzle game!", "http://vestrel.test/p",
       "twitter", std::nullopt,
       "https://tw.test/intent/tweet?original_referer=http%3A%2F%2Fvestrel.test%2Fp"
       "&text=My%20favorite%20puzzle%20game%21%20vestrel.test%2Fp"},
      {"twitter, https kept but in the bare link", "a-b_c.d", "https://v.test", "twitter",
       std::nullopt,
       "https://tw.test/intent/tweet?original_referer=https%3A%2F%2Fv.test&text=a-b_c.d%20v.test"},
      {"facebook, no redirect address", "Hi there", "https://v.test", "facebook", std::nullopt,
       "https://fb.test/sharer/sharer.php?u=https%3A%2F%2Fv.test&description=Hi%20there"
       "&display=popup&caption=Like"},
      {"facebook with a redirect address", "Hi", "http://v.test", "facebook", "https://r.test/",
       "https://fb.test/sharer/"
       "sharer.php?u=http%3A%2F%2Fv.test&redirect_uri=https%3A%2F%2Fr.test%2F"
       "&description=Hi&display=popup&caption=Like"},
      {"any other network: Twitter with a capital", "x", "http://v.test", "TwiTter", std::nullopt,
       "https://fb.test/sharer/sharer.php?u=http%3A%2F%2Fv.test&description=x&display=popup"
       "&caption=Like"},
      {"the empty network, the default link, a non-ASCII text", "\xC3\xA9", std::nullopt, "",
       std::nullopt,
       "https://fb.test/sharer/sharer.php?u=http%3A%2F%2Fdefault.test&description=%C3%A9"
       "&display=popup&caption=Like"},
  };
  for (const auto& c : cases) {
    // A fresh Share for each case, so the init settings of one case cannot carry into the next.
    Share share(kHosts);
    share.init({.socialNetwork = Share::FACEBOOK,
                .url = "http://default.test",
                .facebookRedirectURI = c.redirect});
    std::vector<std::string> got;
    // The last argument takes the address in place of the browser, so got holds every address this
    // call produced; exactly one is expected.
    share.share(c.text, "Like", c.url, c.network, [&](const std::string& a) { got.push_back(a); });
    EXPECT_EQ(got, std::vector<std::string>{c.address}) << c.what;
  }
}

TEST(ShareTest, OpensTheBrowserOnlyWithoutAFallback) {
  testing_support::StubUrlOpener browser;
  Share share(kHosts);
  share.init({.socialNetwork = Share::FACEBOOK});
  // With neither a handler nor a fallback, the address reaches the stub opener, which records it.
  share.share("My favorite puzzle game!", "Like", "http://v.test");
  ASSERT_EQ(browser.opened().size(), 1u);
  EXPECT_EQ(browser.opened()[0].rfind("https://fb.test/sharer/sharer.php?u=http%3A", 0), 0u);

  std::string handed;
  // This init gives only a fallback, and share("x") then yields a twitter address, so the earlier
  // FACEBOOK setting does not survive it. The address goes to the fallback, and the browser count
  // stays at one.
  share.init({.fallback = [&](const std::string& a) { handed = a; }});
  share.share("x");
  EXPECT_EQ(handed.rfind("https://tw.test/intent/tweet?", 0), 0u);
  EXPECT_EQ(browser.opened().size(), 1u);
}

TEST(ShareTest, BadHostSettingOpensNothing) {
  std::string problem;
  // The twitter value carries a path and a query sign, so it is refused and the problem text names
  // its variable. Facebook, passed as null, takes the default host.
  const auto settings = ShareSettings::parse("tw.test/evil?", nullptr, &problem);
  EXPECT_NE(problem.find(ShareSettings::TWITTER_VARIABLE), std::string::npos);
  EXPECT_EQ(settings.facebook(), "https://www.facebook.com");
  // A port given with the host is kept in the address.
  EXPECT_EQ(ShareSettings::parse(nullptr, "fb.test:8443").facebook(), "https://fb.test:8443");
  testing_support::StubUrlOpener browser;
  Share share(settings);
  // Only the refused network opens nothing; the facebook share below still reaches the browser.
  share.share("x", std::nullopt, "http://v.test", Share::TWITTER);
  EXPECT_TRUE(browser.opened().empty());
  share.share("x", std::nullopt, "http://v.test", Share::FACEBOOK);
  EXPECT_EQ(browser.opened().size(), 1u);
}

}  // namespace
}  // namespace tavrin::online
