/*
 * Checks the text for how long ago a time was, given the service's current time and a language. It
 * covers each unit's thresholds, truncated counts, languages without texts, future times, and the
 * extremes of int64.
 */
#include "online/RelativeTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

using tavrin::online::RelativeTime;

// A fixed service time makes each case depend only on its difference.
constexpr std::int64_t kNow = 1'700'000'000;

// Under 300 seconds reads as just now; minutes start at 300, hours at 3600 and days at 86400.
// Counts are truncated, so 3599 gives 59 minutes. Spanish and unknown codes give "".
TEST(RelativeTimeTest, EdgesOfEachUnitInEveryLanguage) {
  const struct {
    std::int64_t ago;
    const char* lang;
    std::string text;
  } cases[] = {
      {0, "en", "just now"},
      {299, "en", "just now"},
      {300, "en", "5 minutes ago"},
      {3599, "en", "59 minutes ago"},
      {3600, "en", "1 hours ago"},
      {86399, "en", "23 hours ago"},
      {86400, "en", "1 days ago"},
      {40 * 86400 + 3599, "en", "40 days ago"},
      {299, "de", "soeben"},
      {300, "de", "Vor 5 Minuten"},
      {7200, "de", "Vor 2 Stunden"},
      {86400 * 3, "de", "Vor 3 Tagen"},
      {10, "fr", "tout à l'heure"},
      {600, "fr", "Il ya 10 minutes"},
      {3600, "fr", "Il ya 1 heures"},
      {86400, "fr", "Il ya 1 jours"},
      {10, "ru", "только что"},
      {600, "ru", "10 минут назад"},
      {3600, "ru", "1 часов назад"},
      {86400, "ru", "1 дней назад"},
      {10, "by", "толькі што"},
      {600, "by", "10 хвілін таму"},
      {3600, "by", "1 гадзін таму"},
      {86400, "by", "1 дзён таму"},
      {10, "es", ""},
      {600, "es", ""},
      {3600, "es", ""},
      {86400, "es", ""},
      {86400, "xx", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RelativeTime::getRelevantTime(kNow - c.ago, kNow, c.lang), c.text)
        << c.ago << " " << c.lang;
  }
}

TEST(RelativeTimeTest, BelarusianTextsUseTheCyrillicI) {
  EXPECT_NE(RelativeTime::getRelevantTime(kNow, kNow, "by").find("\u0456"), std::string::npos);
}

// A time later than the service's, by any amount, reads as just now.
TEST(RelativeTimeTest, ATimeLaterThanTheServiceCountsAsJustNow) {
  EXPECT_EQ(RelativeTime::getRelevantTime(kNow + 1, kNow, "en"), "just now");
  EXPECT_EQ(RelativeTime::getRelevantTime(kNow + 86400 * 5, kNow, "en"), "just now");
}

TEST(RelativeTimeTest, ExtremeTimesGiveAWholeNumberOfDays) {
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  // The difference spans the whole int64 range, too large for an int64, yet the result is that
  // span in whole days; reversed, it lies in the future.
  EXPECT_EQ(RelativeTime::getRelevantTime(kMin, kMax, "en"), "213503982334601 days ago");
  EXPECT_EQ(RelativeTime::getRelevantTime(kMax, kMin, "en"), "just now");
}

}  // namespace
