/*
 * Turns a leaderboard time into a short "how long ago" text in the menu's language.
 * getRelevantTime picks the largest whole unit that fits the gap. say then looks up that unit's
 * template for the language and puts the number where "[n]" stands.
 */
#include "online/RelativeTime.h"

#include <map>
#include <string_view>

#include "core/Tools.h"

namespace tavrin::online {

namespace {

using Texts = std::map<std::string_view, std::string_view>;

// "[n]" stands for the number. Spanish leaderboards show no time.
const Texts kAgoDays{{"en", "[n] days ago"},    {"de", "Vor [n] Tagen"},
                     {"fr", "Il ya [n] jours"}, {"es", ""},
                     {"ru", "[n] дней назад"},  {"by", "[n] дзён таму"}};
const Texts kAgoHours{{"en", "[n] hours ago"},    {"de", "Vor [n] Stunden"},
                      {"fr", "Il ya [n] heures"}, {"es", ""},
                      {"ru", "[n] часов назад"},  {"by", "[n] гадзін таму"}};
const Texts kAgoMinutes{{"en", "[n] minutes ago"},   {"de", "Vor [n] Minuten"},
                        {"fr", "Il ya [n] minutes"}, {"es", ""},
                        {"ru", "[n] минут назад"},   {"by", "[n] хвілін таму"}};
const Texts kJustNow{{"en", "just now"}, {"de", "soeben"},     {"fr", "tout à l'heure"},
                     {"es", ""},         {"ru", "только что"}, {"by", "толькі што"}};

constexpr std::uint64_t kMinute = 60;
constexpr std::uint64_t kHour = 60 * kMinute;
constexpr std::uint64_t kDay = 24 * kHour;
// Gaps of 0 to 299 seconds read as just now, and 300 seconds is the first "5 minutes ago".
constexpr std::uint64_t kFewestMinutes = 5;

std::string say(const Texts& texts, const std::string& lang, std::uint64_t n) {
  const auto found = texts.find(lang);
  // An unknown language code gives the empty text, as Spanish does through its empty templates.
  if (found == texts.end()) return {};
  return core::Tools::replaceAll(std::string(found->second), "[n]", std::to_string(n));
}

}  // namespace

std::string RelativeTime::getRelevantTime(std::int64_t t, std::int64_t now,
                                          const std::string& lang) {
  if (t >= now) return say(kJustNow, lang, 0);
  // Unsigned, so that no pair of times can overflow the difference.
  const std::uint64_t d = static_cast<std::uint64_t>(now) - static_cast<std::uint64_t>(t);
  // Each unit rounds down: a gap of 100000 seconds is 1 day of 86400 seconds, the rest is dropped,
  // and English gives "1 days ago".
  if (d >= kDay) return say(kAgoDays, lang, d / kDay);
  if (d >= kHour) return say(kAgoHours, lang, d / kHour);
  if (d >= kFewestMinutes * kMinute) return say(kAgoMinutes, lang, d / kMinute);
  return say(kJustNow, lang, 0);
}

}  // namespace tavrin::online
