/*
 * The game runs against a fake user-data service, reached through a host and key set in the
 * environment. The tests cover the country lookup at start, which country replies are accepted,
 * and how scores are sent to and listed from a leaderboard. The fixture's members are built in
 * declaration order: the service first, then both variables, then GameRun. So the game reads the
 * fake's host and key when it starts, and it is destroyed first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "fakes/FakeUserDataService.h"
#include "support/GameRun.h"
#include "support/ScopedEnv.h"
#include "support/ServicePump.h"

namespace {

using testing_support::FakeUserDataService;
using testing_support::GameRun;
using testing_support::ScopedEnv;

using testing_support::kUserDataKey;

// The game started against the fake service.
class GameUserDataTest : public testing::Test {
 protected:
  FakeUserDataService service_{kUserDataKey};
  ScopedEnv host_{"VESTREL_USERDATA_HOST", service_.host()};
  ScopedEnv key_{"VESTREL_USERDATA_KEY", kUserDataKey};
  GameRun g_;

  // Parses the store file without exceptions. A missing or malformed file gives a non-object,
  // returned as null json. Otherwise it returns the "save" object, or an empty object when "save"
  // is absent.
  nlohmann::json storedSettings() const {
    std::ifstream in(g_.storeFile());
    const auto store = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    return store.is_object() ? store.value("save", nlohmann::json::object()) : nlohmann::json();
  }
};

// Init sends exactly one request, to "/geoip", and pumping continues until the reply has set the
// country to "de". The client stays, no longer busy with that kind of request, and the store file
// holds the country too.
TEST_F(GameUserDataTest, InitAsksForTheCountryAndStoresTheReply) {
  auto game = g_.game();
  ASSERT_TRUE(testing_support::pumpUntil(
      g_.run(), [&] { return game->save() && game->save()->data().country == "de"; }));
  ASSERT_EQ(service_.received().size(), 1u);
  EXPECT_EQ(service_.received()[0].path, "/geoip");
  // The game keeps its one client, the answered request no longer under way in it.
  ASSERT_NE(game->userData(), nullptr);
  EXPECT_FALSE(game->userData()->busy(tavrin::online::UserData::RequestKind::GEO_IP));
  EXPECT_EQ(storedSettings().value("country", ""), "de");
}

// Every case first stores "fr", then feeds one reply. A reply is taken only when the whole text is
// one listed two-letter code, lower-cased ("DE" and "Za" become "de" and "za"). Unlisted codes
// ("xx", "zz"), empty text, single letters, comma lists, a trailing newline and a null reply all
// leave "fr". The list has 212 codes.
TEST_F(GameUserDataTest, CountryReplyIsTakenOnlyWhenItIsOneWholeListedCode) {
  auto game = g_.game();
  g_.frames(5);  // init
  const struct {
    std::optional<std::string> reply;
    std::string stored;  // the country afterwards, starting from "fr"
  } cases[] = {
      {"DE", "de"}, {"de", "de"},         {"Za", "za"}, {"ae", "ae"},   {"xx", "fr"},
      {"zz", "fr"}, {"", "fr"},           {"e,", "fr"}, {",a", "fr"},   {"de,fr", "fr"},
      {"d", "fr"},  {std::nullopt, "fr"}, {"r,", "fr"}, {"DE\n", "fr"},
  };
  for (const auto& c : cases) {
    game->save()->changeSettings(tavrin::game::Save::Write::WITH_SAVE,
                                 [&](auto& settings) { settings.country = "fr"; });
    game->onGeoIP(c.reply ? std::optional(tavrin::online::ServiceReply::fromText(*c.reply))
                          : std::nullopt);
    EXPECT_EQ(game->save()->data().country, c.stored) << c.reply.value_or("null");
  }
  EXPECT_EQ(tavrin::game::Game::COUNTRIES.size(), 212u);
}

TEST_F(GameUserDataTest, ScoresGoToTheLeaderboardOfTheMenusCombination) {
  auto game = g_.game();
  // The country reply of the start comes first.
  ASSERT_TRUE(testing_support::pumpUntil(
      g_.run(), [&] { return game->save() && game->save()->data().country == "de"; }));
  game->save()->changeSettings(tavrin::game::Save::Write::WITH_SAVE,
                               [&](auto& settings) { settings.theme = "purple"; });
  game->save()->changeSettings(tavrin::game::Save::Write::WITH_SAVE,
                               [&](auto& settings) { settings.country = "by"; });
  // The id joins the parts with underscores, here "1", the theme and "4". An absent theme is
  // written as "null".
  EXPECT_EQ(game->leaderboardId(), "1_purple_4");
  game->save()->changeSettings(tavrin::game::Save::Write::WITH_SAVE,
                               [](auto& settings) { settings.theme.reset(); });
  EXPECT_EQ(game->leaderboardId(), "1_null_4");
  game->save()->changeSettings(tavrin::game::Save::Write::WITH_SAVE,
                               [&](auto& settings) { settings.theme = "cyan"; });

  std::optional<tavrin::online::ServiceReply> submitted, listed;
  // The submission's callback receives the service's reply, "ok". The listing sent afterwards must
  // contain the entry that was just sent.
  game->submitScore("Ann", 321, [&](const auto& r) { submitted = r; });
  ASSERT_TRUE(testing_support::pumpUntil(g_.run(), [&] { return submitted.has_value(); }));
  EXPECT_EQ(submitted->data(), "ok");
  tavrin::online::ScoreQuery query{"today", 50, -1, "ignored"};
  game->loadScores(query, [&](const auto& r) { listed = r; });
  ASSERT_TRUE(testing_support::pumpUntil(g_.run(), [&] { return listed.has_value(); }));
  EXPECT_NE(listed->data().find(";Ann,321,"), std::string::npos);

  // The second-to-last request is the submission and the last is the listing. Both carry the id
  // built from the theme at the time they were sent ("cyan"), and the submission also carries the
  // stored country "by".
  const auto received = service_.received();
  ASSERT_GE(received.size(), 2u);
  const auto& entry = received[received.size() - 2].fields;
  EXPECT_EQ(entry.at("id"), "1_cyan_4");
  EXPECT_EQ(entry.at("name"), "Ann");
  EXPECT_EQ(entry.at("score"), "321");
  EXPECT_EQ(entry.at("country"), "by");
  EXPECT_EQ(entry.at("device"), "7");
  EXPECT_EQ(received.back().fields.at("id"), "1_cyan_4");
}

}  // namespace
