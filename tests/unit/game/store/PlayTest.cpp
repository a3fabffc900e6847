/*
 * Tests how a stored game is written to JSON and read back by Play::fromJson, which either returns
 * a Play or refuses the record, writing what it dropped to DroppedValues. A record is refused
 * outright when its mode, theme, difficulty or balls are malformed, or when its bottle or balls
 * could not come from play. Bad counters alone fall back to new-game values, and the game is kept.
 */
#include "game/store/Play.h"

#include <gtest/gtest.h>

#include <functional>

namespace tavrin::game {
namespace {

// Each field differs from a new game's value, so a round trip that lost any of them would not
// compare equal.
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

// The context string "stored game" appears in the notes for a refused record. A null dropped
// pointer discards the notes.
std::optional<Play> read(const nlohmann::json& record, std::string* dropped = nullptr) {
  DroppedValues notes;
  auto play = Play::fromJson(record, "stored game", notes);
  if (dropped) *dropped = notes.list();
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
  EXPECT_EQ(read(storedGame().toJson()), storedGame());
  EXPECT_EQ(read(Play::newGame(1, "blue", 6).toJson()), Play::newGame(1, "blue", 6));
}

TEST(PlayTest, ARecordThatCannotBeAGameIsRefused) {
  const auto with = [](const char* key, nlohmann::json value) {
    nlohmann::json record = storedGame().toJson();
    record[key] = std::move(value);
    return record;
  };
  // Only the board's 81 cells are accepted, so 80 entries, a colour of 8 or a fractional colour
  // each make the record unusable.
  nlohmann::json ballsTooFew = nlohmann::json::array();
  for (int i = 0; i < 80; ++i) ballsTooFew.push_back(0);
  nlohmann::json ballOfNoColour = storedGame().toJson()["balls"];
  ballOfNoColour[40] = 8;
  nlohmann::json ballNotWhole = storedGame().toJson()["balls"];
  ballNotWhole[40] = 1.5;

  // Mode must be a number other than 0, theme a known name and difficulty neither 3 nor 7, and the
  // record itself must be an object, not an array or a number.
  for (const nlohmann::json& record :
       {with("mode", 0), with("mode", "1"), with("mode", nullptr), with("theme", "pink"),
        with("hard", 7), with("hard", 3), with("balls", ballsTooFew), with("balls", ballOfNoColour),
        with("balls", ballNotWhole), with("balls", "none"), nlohmann::json::array(),
        nlohmann::json(5)}) {
    std::string dropped;
    EXPECT_FALSE(read(record, &dropped)) << record.dump();
    EXPECT_NE(dropped, "") << record.dump();
  }
}

TEST(PlayTest, AGameThatPlayCannotReachIsRefused) {
  struct Case {
    const char* what;
    std::function<void(Play&)> change;
  };
  const auto fillAll = [](int colour, int cells) {
    return [=](Play& play) {
      play.balls = Play::Balls{};
      for (int i = 0; i < cells; ++i) (*play.balls)[i] = colour;
    };
  };
  // Each change still leaves a well-formed record, so these are refused for what their values
  // mean, and the note gives a reason in parentheses after "stored game".
  for (const Case& c : {
           Case{"a time-mode bottle at its capacity", [](Play& p) { p.bottle = 100; }},
           Case{"a bottle beyond its level",
                [](Play& p) { p.mode = 1, p.level = 3, p.bottle = 75; }},
           Case{"a huge fill", [](Play& p) { p.bottle = Play::MAX_COUNT; }},
           Case{"every cell a ball", fillAll(1, 81)},
           Case{"every cell a small ball", fillAll(-7, 81)},
           Case{"six small balls", fillAll(-2, 6)},
           Case{"a ball off the board", [](Play& p) { p.theme = "blue"; }},
       }) {
    SCOPED_TRACE(c.what);
    Play play = storedGame();
    c.change(play);
    std::string dropped;

    EXPECT_FALSE(read(play.toJson(), &dropped));
    EXPECT_NE(dropped.find("stored game ("), std::string::npos) << dropped;
  }
}

TEST(PlayTest, TheFullestGamesThatPlayCanReachAreKept) {
  Play play = storedGame();
  play.theme = "purple";  // every cell on the board
  play.mode = 1;
  play.level = 3;
  // At mode 1, level 3 a bottle of 74 is kept, while 75 is refused above.
  play.bottle = 74;
  play.balls = Play::Balls{};
  const int lastCell = 80;
  // Cells 0 to 4 get small balls and cells 5 to 79 ordinary ones. That makes five small balls
  // where six are refused, and 80 filled cells where 81 are refused; cell 80 stays empty.
  for (int i = 0; i < lastCell; ++i) (*play.balls)[i] = i < 5 ? -3 : 4;

  EXPECT_EQ(read(play.toJson()), play);
}

// Unlike a bad identity or bad balls, a counter that is out of range, of the wrong type or absent
// does not refuse the record. Each one takes its Play::newGame value (here 0, 1, 0, 2500 and 0),
// and the balls are kept.
TEST(PlayTest, ABadCounterTakesItsNewGameValue) {
  nlohmann::json record = storedGame().toJson();
  record["score"] = -5;
  record["level"] = 0;
  record["bottle"] = "full";
  record.erase("timerTop");
  record["bestScore"] = 1e12;

  std::string dropped;
  const auto play = read(record, &dropped);

  ASSERT_TRUE(play);
  EXPECT_EQ(play->score, 0);
  EXPECT_EQ(play->level, 1);
  EXPECT_EQ(play->bottle, 0);
  EXPECT_EQ(play->timerTop, 2500);
  EXPECT_EQ(play->bestScore, 0);
  EXPECT_EQ(play->balls, storedGame().balls);
  EXPECT_NE(dropped.find("\"bottle\""), std::string::npos) << dropped;
}

// A stored best of 50, below the stored score of 120, is raised to 120 on reading.
TEST(PlayTest, BestScoreIsNeverBelowTheScore) {
  nlohmann::json record = storedGame().toJson();
  record["bestScore"] = 50;

  EXPECT_EQ(read(record)->bestScore, 120);
}

}  // namespace
}  // namespace tavrin::game
