/*
 * Builds the address of a sharing page for one network and opens it. share fills each missing
 * argument from _defaults and asks address for the page. It then hands the page to a fallback when
 * one is set, or else to fl::Lib::getURL. When the chosen network has no host setting, address
 * returns nothing and share only reports it on stderr.
 */
#include "share/Share.h"

#include <exception>
#include <iostream>

#include "core/Tools.h"
#include "platform/Lib.h"
#include "platform/URLVariables.h"

namespace extension::share {

namespace {

// The link as the message shows it: without "http://" or "https://".
std::string bareLink(const std::string& url) {
  return tavrin::core::Tools::replaceAll(tavrin::core::Tools::replaceAll(url, "http://", ""),
                                         "https://", "");
}

}  // namespace

std::optional<std::string> Share::address(const std::string& text, const std::string& subject,
                                          const std::string& url,
                                          const std::string& network) const {
  const auto encode = fl::URLVariables::escape;
  if (network == TWITTER) {
    if (!_settings.twitter()) return std::nullopt;
    return *_settings.twitter() + "/intent/tweet?original_referer=" + encode(url) +
           "&text=" + encode(text) + "%20" + encode(bareLink(url));
  }
  // Any network name other than TWITTER, the empty one included, gets the Facebook page.
  if (!_settings.facebook()) return std::nullopt;
  std::string page = *_settings.facebook() + "/sharer/sharer.php?u=" + encode(url);
  if (_defaults.facebookRedirectURI) {
    page += "&redirect_uri=" + encode(*_defaults.facebookRedirectURI);
  }
  return page + "&description=" + encode(text) + "&display=popup&caption=" + encode(subject);
}

void Share::share(const std::string& text, std::optional<std::string> subject,
                  std::optional<std::string> url, std::optional<std::string> socialNetwork,
                  Fallback fallback) const {
  const std::string network = socialNetwork ? *socialNetwork : _defaults.socialNetwork.value_or("");
  if (!fallback) fallback = _defaults.fallback;
  try {
    const auto page =
        address(text, subject.value_or(_defaults.subject), url.value_or(_defaults.url), network);
    if (!page) {
      // The message names Facebook for any network that is not TWITTER, which matches the choice
      // address made.
      std::cerr << "vestrel: sharing on " << (network == TWITTER ? TWITTER : FACEBOOK)
                << " is off (its host setting is bad)\n";
      return;
    }
    if (fallback) {
      fallback(*page);
    } else {
      fl::Lib::getURL(*page);
    }
  } catch (const std::exception& e) {
    std::cerr << "Share SHARE Exception: " << e.what() << '\n';
  }
}

}  // namespace extension::share
