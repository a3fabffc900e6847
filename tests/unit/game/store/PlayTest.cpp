#include "game/store/Play.h"

#include <gtest/gtest.h>

namespace tavrin::game {
namespace {

Play storedGame() {
  Play play = Play::newGame(3, "cyan", 5);
  play.score = 120;
  play.level = 2;
  play.bestScore = 300;
  play.bottle = 17;
  play.timerTop = 2410;
  play.balls = Play::Balls{};
  (*play.balls)[0] = 1;
  (*play.balls)[80] = -6;
  return play;
}

TEST(PlayTest, KeyJoinsModeThemeAndDifficulty) {
  EXPECT_EQ(Play::newGame(1, "purple", 5).key(), "1_purple_5");
}

TEST(PlayTest, ANewGameHasNoBallsAndStartingCounters) {
  const Play play = Play::newGame(2, "red", 4);

  EXPECT_EQ(play.score, 0);
  EXPECT_EQ(play.level, 1);
  EXPECT_EQ(play.bestScore, 0);
  EXPECT_EQ(play.bottle, 0);
  EXPECT_EQ(play.timerTop, 2500);
  EXPECT_FALSE(play.balls);
}

TEST(PlayTest, SurvivesTheTripThroughJson) {
  EXPECT_EQ(Play::fromJson(storedGame().toJson()), storedGame());
  EXPECT_EQ(Play::fromJson(Play::newGame(1, "blue", 6).toJson()), Play::newGame(1, "blue", 6));
}

TEST(PlayTest, ARecordThatCannotBeAGameIsRefused) {
  const auto with = [](const char* key, nlohmann::json value) {
    nlohmann::json record = storedGame().toJson();
    record[key] = std::move(value);
    return record;
  };
  nlohmann::json ballsTooFew = nlohmann::json::array();
  for (int i = 0; i < 80; ++i) ballsTooFew.push_back(0);
  nlohmann::json ballOfNoColour = storedGame().toJson()["balls"];
  ballOfNoColour[40] = 8;
  nlohmann::json ballNotWhole = storedGame().toJson()["balls"];
  ballNotWhole[40] = 1.5;

  for (const nlohmann::json& record :
       {with("mode", 0), with("mode", "1"), with("mode", nullptr), with("theme", "pink"),
        with("hard", 7), with("hard", 3), with("balls", ballsTooFew), with("balls", ballOfNoColour),
        with("balls", ballNotWhole), with("balls", "none"), nlohmann::json::array(),
        nlohmann::json(5)}) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Play::fromJson(record)) << record.dump();
    testing::internal::GetCapturedStderr();
  }
}

TEST(PlayTest, ABadCounterTakesItsNewGameValue) {
  nlohmann::json record = storedGame().toJson();
  record["score"] = -5;
  record["level"] = 0;
  record["bottle"] = "full";
  record.erase("timerTop");
  record["bestScore"] = 1e12;

  testing::internal::CaptureStderr();
  const auto play = Play::fromJson(record);
  testing::internal::GetCapturedStderr();

  ASSERT_TRUE(play);
  EXPECT_EQ(play->score, 0);
  EXPECT_EQ(play->level, 1);
  EXPECT_EQ(play->bottle, 0);
  EXPECT_EQ(play->timerTop, 2500);
  EXPECT_EQ(play->bestScore, 0);
  EXPECT_EQ(play->balls, storedGame().balls);
}

TEST(PlayTest, BestScoreIsNeverBelowTheScore) {
  nlohmann::json record = storedGame().toJson();
  record["bestScore"] = 50;

  EXPECT_EQ(Play::fromJson(record)->bestScore, 120);
}

}  // namespace
}  // namespace tavrin::game
