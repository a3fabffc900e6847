/*
 * Exercises the UserData client alone against the local fake service inside a headless run: what
 * each request sends (path, checksummed query, doubly encoded body), what the callback gets
 * (unscrambled data, "<refused>", or no reply for any failure), how status codes, size limits,
 * timeouts, refused connections and bad settings end up, and that a newer request of one kind
 * replaces only the older one of that kind. Replies records every callback call in order, and
 * pumpUntil runs frames until enough calls have come in. The constructor builds client_ from
 * service_'s host, which works because service_ is declared first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Tools.h"
#include "fakes/FakeUserDataService.h"
#include "online/UserData.h"
#include "support/HeadlessRun.h"
#include "support/ServicePump.h"

namespace {

using tavrin::online::ScoreEntry;
using tavrin::online::ScoreQuery;
using tavrin::online::UserData;
using tavrin::online::UserDataSettings;
using testing_support::FakeUserDataService;

using testing_support::kUserDataKey;

// One callback's answers, a refusal as "<refused>".
struct Replies {
  // One entry per callback call, in arrival order; nullopt marks a call made with no reply.
  std::vector<std::optional<std::string>> got;
  UserData::Callback callback() {
    // The callback captures this, so the Replies object has to outlive the pending request.
    return [this](const std::optional<tavrin::online::ServiceReply>& reply) {
      if (!reply) {
        got.emplace_back(std::nullopt);
      } else {
        got.emplace_back(reply->refused() ? "<refused>" : reply->data());
      }
    };
  }
};

class UserDataServiceTest : public testing::Test {
 protected:
  UserDataServiceTest() : client_(settingsFor(service_.host())) {}

  static UserDataSettings settingsFor(const std::string& host) {
    return UserDataSettings::parse(host.c_str(), kUserDataKey);
  }
  // Waits until at least count calls have arrived, one by default.
  bool pumpUntil(const Replies& replies, std::size_t count = 1) {
    return testing_support::pumpUntil(run_, [&] { return replies.got.size() >= count; });
  }
  std::optional<std::string> listOnce() {
    Replies replies;
    client_.listScore({"alltime", 50, -1, "1_red_4"}, replies.callback());
    EXPECT_TRUE(pumpUntil(replies));
    // No reply and no callback call at all both come out as nullopt.
    return replies.got.empty() ? std::nullopt : replies.got.front();
  }

  // The service goes last, after the program has closed its connections.
  FakeUserDataService service_{kUserDataKey};
  testing_support::HeadlessRun run_{false};
  UserData client_;
};

TEST_F(UserDataServiceTest, CountryRequestGoesOutDoublyEncodedAndItsReplyComesBackPlain) {
  Replies replies;
  client_.geoIP("en", replies.callback());
  ASSERT_TRUE(pumpUntil(replies));
  EXPECT_EQ(replies.got, std::vector<std::optional<std::string>>{"DE"});
  const auto received = service_.received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].path, "/geoip");
  EXPECT_TRUE(received[0].checksumOk);
  // Only the part before the checksum field is compared, since the checksum follows the other
  // fields.
  EXPECT_EQ(received[0].query.substr(0, received[0].query.find("&crc=")),
            "name=win_pelmor&lang=en&ver=100");
  // The body is the one form variable; each "%" of the first encoding travels as "%25".
  EXPECT_EQ(received[0].body.rfind("data=", 0), 0u);
  EXPECT_NE(received[0].body.find("%25"), std::string::npos);
  EXPECT_EQ(received[0].body.find_first_of("&+ "), std::string::npos);
}

TEST_F(UserDataServiceTest, SubmittedScoresComeBackInTheList) {
  Replies submitted;
  // The name carries a ';', and it comes back from the list without it, as "Anna"; the list puts
  // the higher score first.
  client_.submitScore({"1_red_4", "Ann;a", 120, "de", 7}, submitted.callback());
  ASSERT_TRUE(pumpUntil(submitted));
  client_.submitScore({"1_red_4", "Bo", 300, "de", 7}, submitted.callback());
  ASSERT_TRUE(pumpUntil(submitted, 2));
  EXPECT_EQ(submitted.got, (std::vector<std::optional<std::string>>{"ok", "ok"}));
  EXPECT_EQ(listOnce(), "1700000000;Bo,300,de,1700000000,7;Anna,120,de,1700000000,7");
  const auto received = service_.received();
  // Two submissions and then the list, so the third request received is the list.
  ASSERT_EQ(received.size(), 3u);
  EXPECT_EQ(received[2].fields.at("range"), "alltime");
  EXPECT_EQ(received[2].fields.at("id"), "1_red_4");
}

TEST_F(UserDataServiceTest, EveryFailureReachesTheCallerAsNoReply) {
  // 1 << 20 is 1048576 bytes: one byte more gives no reply, exactly that size is still delivered,
  // and an empty reply arrives as an empty string rather than as no reply.
  const std::size_t limit = std::size_t{1} << 20;
  const struct {
    const char* what;
    FakeUserDataService::Behaviour behaviour;
    std::optional<std::string> expected;
  } cases[] = {
      {"over-large reply", {.rawReply = std::string(limit + 1, 'x')}, std::nullopt},
      {"reply at the limit", {.rawReply = std::string(limit, '\0')}, std::string(limit, '\0')},
      {"empty reply", {.rawReply = ""}, ""},
  };
  for (const auto& c : cases) {
    service_.setBehaviour(c.behaviour);
    const auto reply = listOnce();
    EXPECT_EQ(reply.has_value(), c.expected.has_value()) << c.what;
    // The reply is unscrambled: scrambled again it gives what the service sent.
    if (reply && c.expected) {
      EXPECT_EQ(tavrin::core::Tools::xor_(*reply, kUserDataKey), *c.expected) << c.what;
    }
  }
}

// Only a 2xx status carries a reply: the body of a redirect or an error page is not the service's
// answer, even when it reads as one.
TEST_F(UserDataServiceTest, OnlyASuccessStatusCarriesAReply) {
  const struct {
    int status;
    std::optional<std::string> expected;
  } cases[] = {
      {200, "ok"},         {204, ""},           {301, std::nullopt}, {302, std::nullopt},
      {304, std::nullopt}, {404, std::nullopt}, {500, std::nullopt},
  };
  // 200 carries "ok", 204 an empty reply, and every 3xx, 4xx and 5xx status gives no reply.
  for (const auto& c : cases) {
    // The service accepts every submission and answers "ok", scrambled, under this status.
    service_.setBehaviour({.status = c.status});
    Replies replies;
    client_.submitScore({"1_red_4", "Ann", 10, "de", 7}, replies.callback());
    ASSERT_TRUE(pumpUntil(replies)) << c.status;
    EXPECT_EQ(replies.got.front(), c.expected) << c.status;
  }
}

TEST_F(UserDataServiceTest, GarbageReplyReachesTheCallerUnscrambled) {
  // The length 6 is passed explicitly so that the embedded \x00 does not cut the string short.
  service_.setBehaviour({.rawReply = std::string("\xFF\x00;,,\x80", 6)});
  const auto reply = listOnce();
  ASSERT_TRUE(reply);
  EXPECT_EQ(*reply, tavrin::core::Tools::xor_(std::string("\xFF\x00;,,\x80", 6), kUserDataKey));
}

TEST_F(UserDataServiceTest, SlowServiceTimesOut) {
  // The total limit of 300 ms is far below the 20 s the service holds its reply, so the transfer
  // ends with no reply; release() then lets the service finish the held reply.
  run_.app().urlTransfers().setLimits(
      {.connect = std::chrono::milliseconds(1000), .total = std::chrono::milliseconds(300)});
  service_.setBehaviour({.delay = std::chrono::seconds(20)});
  EXPECT_EQ(listOnce(), std::nullopt);
  service_.release();
}

TEST_F(UserDataServiceTest, RefusedConnectionAndBadSettingsFailAsNoReply) {
  int closedPort = 0;
  {
    // The service is destroyed at the end of this block, so its port is left with nothing
    // listening.
    FakeUserDataService gone(kUserDataKey);
    closedPort = gone.port();
  }
  for (const auto& settings :
       {settingsFor("127.0.0.1:" + std::to_string(closedPort)), settingsFor("127.0.0.1:99999"),
        UserDataSettings::parse(service_.host().c_str(), "too short")}) {
    UserData client(settings);
    Replies replies;
    client.geoIP("en", replies.callback());
    // Even a failure found at once is delivered later, through a frame.
    EXPECT_TRUE(replies.got.empty());  // never from inside the call
    ASSERT_TRUE(pumpUntil(replies));
    EXPECT_EQ(replies.got, std::vector<std::optional<std::string>>{std::nullopt});
  }
  EXPECT_TRUE(service_.received().empty());
}

TEST_F(UserDataServiceTest, NewerRequestOfAKindReplacesTheOlderOnlyAndFramesGoOnMeanwhile) {
  service_.setBehaviour({.delay = std::chrono::seconds(20)});
  Replies country, firstList, secondList, submission;
  client_.geoIP("en", country.callback());
  client_.submitScore({"1_red_4", "Ann", 1, "de", 7}, submission.callback());
  client_.listScore({"today", 50, -1, "1_red_4"}, firstList.callback());
  // Waiting for three and then four received requests makes sure the first list request has
  // reached the service before the second replaces it.
  ASSERT_TRUE(testing_support::pumpUntil(run_, [&] { return service_.received().size() == 3; }));
  client_.listScore({"alltime", 50, -1, "1_red_4"}, secondList.callback());
  ASSERT_TRUE(testing_support::pumpUntil(run_, [&] { return service_.received().size() == 4; }));
  // The service holds every reply; frames still run, and nobody has heard anything.
  run_.frames(10);
  EXPECT_TRUE(country.got.empty() && submission.got.empty() && secondList.got.empty());
  service_.release();
  ASSERT_TRUE(pumpUntil(secondList));
  ASSERT_TRUE(pumpUntil(country));
  ASSERT_TRUE(pumpUntil(submission));
  run_.frames(5);
  // The replaced list request's callback is never called, not even with no reply, while the other
  // kinds still get their answers.
  EXPECT_TRUE(firstList.got.empty());
  EXPECT_EQ(country.got, std::vector<std::optional<std::string>>{"DE"});
  EXPECT_EQ(submission.got, std::vector<std::optional<std::string>>{"ok"});
  EXPECT_EQ(secondList.got.size(), 1u);
  EXPECT_FALSE(client_.busy(UserData::RequestKind::SCORE_LIST));
}

}  // namespace
