/*
 * Builds and opens a social network's share page. share fills in what the caller leaves out from
 * the Defaults given to init, and address builds the page on the ShareSettings host. The page goes
 * to a fallback when one is set, else to the browser. A network whose host setting was refused
 * shares nothing and is logged instead.
 */
#include "online/Share.h"

#include <exception>
#include <iostream>

#include "core/Tools.h"
#include "platform/net/URLVariables.h"
#include "platform/window/Lib.h"

namespace tavrin::online {

namespace {

// The link as the message shows it: without "http://" or "https://".
std::string bareLink(const std::string& url) {
  return core::Tools::replaceAll(core::Tools::replaceAll(url, "http://", ""), "https://", "");
}

}  // namespace

std::optional<std::string> Share::address(const std::string& text, const std::string& subject,
                                          const std::string& url,
                                          const std::string& network) const {
  const auto encode = fl::URLVariables::escape;
  // Only the exact text "twitter" picks Twitter; every other network name, the empty one included,
  // goes to Facebook.
  if (network == TWITTER) {
    if (!settings_.twitter()) return std::nullopt;
    // In the tweet, the link without its scheme follows the message after an encoded space.
    return *settings_.twitter() + "/intent/tweet?original_referer=" + encode(url) +
           "&text=" + encode(text) + "%20" + encode(bareLink(url));
  }
  if (!settings_.facebook()) return std::nullopt;
  std::string page = *settings_.facebook() + "/sharer/sharer.php?u=" + encode(url);
  if (defaults_.facebookRedirectURI) {
    page += "&redirect_uri=" + encode(*defaults_.facebookRedirectURI);
  }
  return page + "&description=" + encode(text) + "&display=popup&caption=" + encode(subject);
}

void Share::share(const std::string& text, std::optional<std::string> subject,
                  std::optional<std::string> url, std::optional<std::string> socialNetwork,
                  Fallback fallback) const {
  // An explicit network wins even when it is empty; with none given and no default, the empty name
  // means Facebook.
  const std::string network = socialNetwork ? *socialNetwork : defaults_.socialNetwork.value_or("");
  if (!fallback) fallback = defaults_.fallback;
  try {
    const auto page =
        address(text, subject.value_or(defaults_.subject), url.value_or(defaults_.url), network);
    if (!page) {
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

}  // namespace tavrin::online
