/*
 * Holds the screen size and language in static fields and derives a language tag from the locale
 * variables.
 */
#include "platform/window/Capabilities.h"

#include <cstdlib>

namespace fl {

void Capabilities::setScreenResolution(double width, double height) {
  screenX_ = width;
  screenY_ = height;
}

void Capabilities::setLanguage(std::string tag) { language_ = std::move(tag); }

std::string Capabilities::languageFromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') continue;
    std::string locale(value);
    // Drops the encoding and modifier, so "de_DE.UTF-8@euro" gives "de_DE". The first non-empty
    // variable decides, so LC_ALL beats LANG.
    locale = locale.substr(0, locale.find_first_of(".@"));
    // A C or POSIX locale stops the search and gives "en-US" without looking at the later
    // variables.
    if (locale == "C" || locale == "POSIX") break;
    for (char& c : locale) {
      if (c == '_') c = '-';
    }
    return locale;
  }
  return "en-US";
}

}  // namespace fl
