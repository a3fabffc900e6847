/*
 * Tests Save, which keeps the settings, the games in progress keyed by Play::key and the best
 * scores in one JSON store file under the data home that DataHomeTest sets up. Save::create reads
 * that file and repairs what it can. Values it cannot use are dropped after the file as it was is
 * copied to a numbered .corrupt name. A file it cannot parse, or one that is too deep, too large
 * or a FIFO, is set aside under that name and the defaults are used. Changes stay in memory until
 * save() or a settings change made with Write::NOW writes them, and each failed write is reported
 * to the onFailure handler.
 */
#include "game/store/Save.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/window/Capabilities.h"
#include "support/DataHomeTest.h"
#include "support/FileSizeLimit.h"
#include "support/OpenFileLimit.h"

#include <sys/stat.h>

namespace tavrin::game {
namespace {

namespace fs = std::filesystem;

class SaveTest : public testing_support::DataHomeTest {
 protected:
  // The system language is set back to en-US after each test, so a language set in one test does
  // not leak into the next.
  void TearDown() override {
    fl::Capabilities::setLanguage("en-US");
    testing_support::DataHomeTest::TearDown();
  }

  // Puts the whole store where Save looks for it, before Save::create reads it.
  void writeStore(const nlohmann::json& store) { writeFile(storeFile("vestrel"), store.dump()); }

  // Score and best score are set equal, so the best-not-below-score rule leaves the game unchanged
  // on reading.
  static std::shared_ptr<Play> game(int mode, const std::string& theme, int hard, int score) {
    auto play = std::make_shared<Play>(Play::newGame(mode, theme, hard));
    play->score = play->bestScore = score;
    return play;
  }
};

// With no store file the defaults are used as they are, so lang stays en even with de-DE as the
// system language.
TEST_F(SaveTest, FreshStorageGivesTheDefaultsWithoutAskingTheSystemLanguage) {
  fl::Capabilities::setLanguage("de-DE");
  auto save = Save::create();

  EXPECT_EQ(save->data(), SaveData::defaults());
  EXPECT_EQ(save->data().lang, "en");
  EXPECT_EQ(save->getLastPlay(), nullptr);
  EXPECT_EQ(save->getPlay(1, "purple", 4), nullptr);
}

TEST_F(SaveTest, AnUnchosenLanguageTakesTheSystemsWhenItIsOneOfTheSix) {
  struct Case {
    const char* system;
    const char* lang;
  };
  // A stored lang of xx is replaced only when the system language names one of the six, ignoring
  // case and region: "RU" gives ru. For pt-BR there is no match, and be-BY is not taken as by, so
  // xx stays.
  for (const Case& c : {Case{"de-DE", "de"}, Case{"RU", "ru"}, Case{"pt-BR", "xx"},
                        Case{"be-BY", "xx"}, Case{"e", "xx"}, Case{"", "xx"}}) {
    SCOPED_TRACE(c.system);
    writeStore({{"save", {{"lang", "xx"}}}});
    fl::Capabilities::setLanguage(c.system);

    EXPECT_EQ(Save::create()->data().lang, c.lang);
  }
}

// Games are read only along with a settings record; without one the whole store counts as empty.
TEST_F(SaveTest, StoredGamesWithoutSettingsAreIgnored) {
  writeStore({{"plays", {{"1_purple_4", Play::newGame(1, "purple", 4).toJson()}}}});
  auto save = Save::create();

  EXPECT_EQ(save->getPlay(1, "purple", 4), nullptr);
  EXPECT_EQ(save->data(), SaveData::defaults());
}

// Keys the record lacks stay unset instead of being filled from the defaults.
TEST_F(SaveTest, AStoredRecordIsUsedWithoutFillingInMissingKeys) {
  writeStore({{"save", {{"lang", "fr"}, {"theme", "red"}}}});
  auto save = Save::create();

  EXPECT_EQ(save->data().lang, "fr");
  EXPECT_EQ(save->data().theme, "red");
  EXPECT_FALSE(save->data().swipe);
  EXPECT_FALSE(save->data().sound);
}

// setPlay keeps the shared pointer it is given, so getPlay and getLastPlay return that same
// object. A second game with the same key replaces the first, and lastPlay moves to the key of
// each game set.
TEST_F(SaveTest, SetPlayStoresByKeyAndMovesTheLastGame) {
  auto save = Save::create();
  auto cyan = game(2, "cyan", 4, 10);
  save->setPlay(cyan);
  EXPECT_EQ(save->data().lastPlay, "2_cyan_4");
  EXPECT_EQ(save->getLastPlay(), cyan);
  EXPECT_EQ(save->getPlay(2, "cyan", 4), cyan);

  auto cyanAgain = game(2, "cyan", 4, 20);
  save->setPlay(cyanAgain);
  EXPECT_EQ(save->getPlay(2, "cyan", 4), cyanAgain);

  auto red = game(1, "red", 5, 30);
  save->setPlay(red);
  EXPECT_EQ(save->data().lastPlay, "1_red_5");
  EXPECT_EQ(save->getLastPlay(), red);
  EXPECT_EQ(save->getPlay(2, "cyan", 4), cyanAgain);
  // Mode 3 makes a different key, so the cyan difficulty-4 game of mode 2 is not found.
  EXPECT_EQ(save->getPlay(3, "cyan", 4), nullptr);
}

TEST_F(SaveTest, DelPlayClearsTheLastGameOnlyWhenItNamesIt) {
  auto save = Save::create();
  save->setPlay(game(2, "cyan", 4, 10));
  save->setPlay(game(1, "red", 5, 30));

  save->delPlay(2, "cyan", 4);
  EXPECT_EQ(save->getPlay(2, "cyan", 4), nullptr);
  EXPECT_EQ(save->data().lastPlay, "1_red_5");

  save->delPlay(1, "red", 5);
  EXPECT_EQ(save->getPlay(1, "red", 5), nullptr);
  EXPECT_FALSE(save->data().lastPlay);
  EXPECT_EQ(save->getLastPlay(), nullptr);

  // Here lastPlay is set by hand to a key with no stored game; deleting that key still clears it.
  save->changeSettings(Save::Write::WITH_SAVE,
                       [&](auto& settings) { settings.lastPlay = "3_blue_6"; });
  save->delPlay(3, "blue", 6);
  EXPECT_FALSE(save->data().lastPlay);
}

TEST_F(SaveTest, WhatIsSavedComesBackAndLaterChangesDoNot) {
  auto save = Save::create();
  save->changeSettings(Save::Write::WITH_SAVE, [&](auto& settings) { settings.theme = "green"; });
  save->changeSettings(Save::Write::WITH_SAVE, [&](auto& settings) { settings.sound = -0.4; });
  save->changeSettings(Save::Write::WITH_SAVE, [&](auto& settings) { settings.swipe = 1; });
  auto stored = game(3, "green", 5, 120);
  stored->balls = Play::Balls{};
  (*stored->balls)[10] = 1;
  (*stored->balls)[70] = -6;
  save->setPlay(stored);
  save->setPlay(game(1, "orange", 4, 40));
  save->save();

  // After save() these changes stay in memory only: neither a WITH_SAVE settings change nor
  // delPlay writes the file, so the reload sees the saved state.
  save->changeSettings(Save::Write::WITH_SAVE, [&](auto& settings) { settings.theme = "blue"; });
  save->delPlay(3, "green", 5);

  auto reloaded = Save::create();
  EXPECT_EQ(reloaded->data().theme, "green");
  EXPECT_EQ(reloaded->data().sound, -0.4);
  EXPECT_EQ(reloaded->data().swipe, 1);
  EXPECT_EQ(reloaded->data().lastPlay, "1_orange_4");
  ASSERT_NE(reloaded->getPlay(3, "green", 5), nullptr);
  EXPECT_EQ(*reloaded->getPlay(3, "green", 5), *stored);
  EXPECT_EQ(reloaded->getLastPlay()->score, 40);
}

TEST_F(SaveTest, EveryFailedSaveIsHeardAndTheNextSaveWritesWhatWasMadeMeanwhile) {
  auto save = Save::create();
  std::vector<std::error_code> heard;
  // The handler receives the store path and the error of each failed write.
  save->onFailure([&](const std::string& file, std::error_code why) {
    EXPECT_EQ(file, storeFile("vestrel").string());
    heard.push_back(why);
  });
  save->setPlay(game(1, "purple", 4, 10));
  save->save();
  const std::string before = readFile(storeFile("vestrel"));

  testing::internal::CaptureStderr();
  {
    // The limit allows a file only 10 bytes longer than the one just written. All three writes
    // (the two save() calls and the NOW settings change) need more and fail with file_too_large.
    testing_support::FileSizeLimit full(before.size() + 10);
    save->setPlay(game(1, "purple", 4, 250));
    save->raiseBest(Play::key(2, "red", 6), 900);
    save->save();
    save->changeSettings(Save::Write::NOW, [](auto& settings) { settings.theme = "red"; });
    save->setPlay(game(3, "blue", 5, 70));
    save->save();
  }
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(heard,
            std::vector<std::error_code>(3, std::make_error_code(std::errc::file_too_large)));
  // A failed write leaves the previous file whole rather than a cut-off one.
  EXPECT_EQ(readFile(storeFile("vestrel")), before);

  // With the limit gone, the next save writes everything changed while the writes were failing,
  // and it reports no failure.
  save->save();
  EXPECT_EQ(heard.size(), 3u);
  auto reloaded = Save::create();
  EXPECT_EQ(reloaded->getPlay(1, "purple", 4)->score, 250);
  EXPECT_EQ(reloaded->bestScore(Play::key(2, "red", 6)), 900);
  EXPECT_EQ(reloaded->data().theme, "red");
  EXPECT_EQ(reloaded->data().lastPlay, "3_blue_5");
}

TEST_F(SaveTest, BestScoresOutliveTheirGamesAndOnlyRise) {
  auto save = Save::create();
  EXPECT_EQ(save->bestScore("1_purple_4"), 0);
  // raiseBest returns true only for a score higher than the stored best: 200 and an equal 300
  // return false.
  EXPECT_TRUE(save->raiseBest("1_purple_4", 300));
  EXPECT_FALSE(save->raiseBest("1_purple_4", 200));
  EXPECT_FALSE(save->raiseBest("1_purple_4", 300));
  save->setPlay(game(1, "purple", 4, 300));
  save->delPlay(1, "purple", 4);  // the game ends
  save->save();

  // The best score is kept by key after its game is deleted, and it survives the reload.
  auto reloaded = Save::create();
  EXPECT_EQ(reloaded->getPlay(1, "purple", 4), nullptr);
  EXPECT_EQ(reloaded->bestScore("1_purple_4"), 300);
  EXPECT_EQ(reloaded->bestScore("2_purple_4"), 0);
}

TEST_F(SaveTest, StoredBestScoresAreCheckedAndAStoredGamesBestCounts) {
  writeStore({{"save", {{"lang", "de"}}},
              {"plays", {{"2_red_6", game(2, "red", 6, 700)->toJson()}}},
              {"best",
               {{"1_blue_5", 40},
                {"2_red_6", 500},
                {"1_pink_5", 10},
                {"3_green_4", -3},
                {"3_cyan_4", "many"},
                {"1_red_4", 1e12}}}});

  // Reading drops best scores whose key has the unknown theme pink, and those that are negative,
  // not a number or too large. It reports them on stderr, which is captured here.
  testing::internal::CaptureStderr();
  auto save = Save::create();
  testing::internal::GetCapturedStderr();

  EXPECT_EQ(save->bestScore("1_blue_5"), 40);
  // The stored game's best of 700 overrides the stored 500 for its key.
  EXPECT_EQ(save->bestScore("2_red_6"), 700);
  for (const char* dropped : {"1_pink_5", "3_green_4", "3_cyan_4", "1_red_4"}) {
    EXPECT_EQ(save->bestScore(dropped), 0) << dropped;
  }
}

TEST_F(SaveTest, SettingsChangedNowAreWrittenAtOnceUnchangedOnesAndTheOthersNot) {
  auto save = Save::create();
  // purple is already the default theme, so this NOW change alters nothing and no file is written.
  save->changeSettings(Save::Write::NOW, [](SaveData& settings) { settings.theme = "purple"; });
  EXPECT_FALSE(fs::exists(storeFile("vestrel"))) << "nothing changed";
  save->changeSettings(Save::Write::WITH_SAVE, [](SaveData& settings) { settings.lang = "fr"; });
  EXPECT_EQ(save->data().lang, "fr");
  EXPECT_FALSE(fs::exists(storeFile("vestrel"))) << "it waits for the next write";

  save->setPlay(game(1, "red", 4, 10));  // a game waits for the next write
  // A NOW change that alters a setting writes the whole store, including the game that was waiting
  // for the next write.
  save->changeSettings(Save::Write::NOW, [](SaveData& settings) { settings.music = -0.6; });
  auto reloaded = Save::create();
  EXPECT_EQ(reloaded->data().music, -0.6);
  EXPECT_NE(reloaded->getPlay(1, "red", 4), nullptr);
}

TEST_F(SaveTest, ACorruptStoreIsKeptAsideAndTheDefaultsAreUsed) {
  // The JSON stops before its closing braces, so it cannot be parsed.
  writeFile(storeFile("vestrel"), "{\"save\": {\"lang\": \"de\"");

  testing::internal::CaptureStderr();
  auto save = Save::create();
  EXPECT_NE(testing::internal::GetCapturedStderr(), "");

  EXPECT_EQ(save->data(), SaveData::defaults());
  // The unreadable file is kept as corrupt-1 beside the store. The following save writes the
  // defaults, which read back unchanged.
  EXPECT_TRUE(fs::exists(dataFolder() / "vestrel.json.corrupt-1"));
  save->save();
  EXPECT_EQ(Save::create()->data(), SaveData::defaults());
}

TEST_F(SaveTest, BadValuesAndGamesAreRepairedOrDropped) {
  nlohmann::json wrongKey = Play::newGame(1, "red", 4).toJson();
  nlohmann::json badBalls = Play::newGame(2, "blue", 5).toJson();
  badBalls["balls"] = {1, 2, 3};
  // The record under 1_red_5 holds a game whose own key is 1_red_4, so it matches neither key. The
  // blue game has only three cells, and the theme pink becomes purple.
  writeStore({{"save", {{"theme", "pink"}, {"lang", "de"}, {"lastPlay", "2_blue_5"}}},
              {"plays",
               {{"1_purple_4", Play::newGame(1, "purple", 4).toJson()},
                {"1_red_5", wrongKey},
                {"2_blue_5", badBalls}}}});

  testing::internal::CaptureStderr();
  auto save = Save::create();
  testing::internal::GetCapturedStderr();

  EXPECT_EQ(save->data().theme, "purple");
  EXPECT_EQ(save->data().lang, "de");
  EXPECT_NE(save->getPlay(1, "purple", 4), nullptr);
  EXPECT_EQ(save->getPlay(1, "red", 4), nullptr);
  EXPECT_EQ(save->getPlay(1, "red", 5), nullptr);
  EXPECT_EQ(save->getPlay(2, "blue", 5), nullptr);
  EXPECT_FALSE(save->data().lastPlay) << "it named a game that was dropped";
}

TEST_F(SaveTest, SettingsWithoutGamesKeepTheSettings) {
  // plays is a string, not a record of games. The settings are kept, but lastPlay names no game
  // and is cleared.
  writeStore({{"save", {{"theme", "yellow"}, {"lastPlay", "1_yellow_4"}}}, {"plays", "none"}});
  auto save = Save::create();

  EXPECT_EQ(save->data().theme, "yellow");
  EXPECT_EQ(save->getLastPlay(), nullptr);
  EXPECT_FALSE(save->data().lastPlay);
}

TEST_F(SaveTest, WithoutStorageTheDefaultsServeAndNothingIsWritten) {
  // XDG_DATA_HOME is pointed at a regular file, so no data folder can be made under it; Save still
  // serves the game from memory, and the file stays empty.
  writeFile(root_ / "blocked", "");
  ::setenv("XDG_DATA_HOME", (root_ / "blocked").c_str(), 1);

  testing::internal::CaptureStderr();
  auto save = Save::create();
  testing::internal::GetCapturedStderr();
  save->setPlay(game(1, "purple", 4, 5));
  save->save();

  EXPECT_EQ(save->getLastPlay()->score, 5);
  EXPECT_EQ(readFile(root_ / "blocked"), "");
}

// A record of a game in progress, as the board stores it.
nlohmann::json gameInProgress(int mode, const std::string& theme, int hard) {
  Play play = Play::newGame(mode, theme, hard);
  play.score = play.bestScore = 1234;
  play.level = 2;
  play.bottle = 20;
  play.balls = Play::Balls{};
  (*play.balls)[10] = 3;
  (*play.balls)[40] = -5;
  return play.toJson();
}

// Opening brackets followed by as many closing ones, for example nested(2) is "[[]]".
std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST_F(SaveTest, WhatCannotBeUsedIsDroppedButTheFileAsItWasIsKeptBeforeItIsWritten) {
  const nlohmann::json kept = gameInProgress(1, "purple", 4);
  const auto withCell = [](nlohmann::json value) {
    nlohmann::json game = gameInProgress(2, "purple", 5);
    game["balls"][40] = std::move(value);
    return game;
  };
  const auto withCells = [](int count) {
    nlohmann::json game = gameInProgress(2, "purple", 5);
    game["balls"] = std::vector<int>(static_cast<std::size_t>(count), 0);
    return game;
  };
  const auto with = [](const char* key, nlohmann::json value) {
    nlohmann::json game = gameInProgress(2, "purple", 5);
    game[key] = std::move(value);
    return game;
  };
  nlohmann::json everyCellFilled = gameInProgress(2, "purple", 5);
  everyCellFilled["balls"] = std::vector<int>(81, 1);
  nlohmann::json everyCellSmall = gameInProgress(2, "purple", 5);
  everyCellSmall["balls"] = std::vector<int>(81, -7);
  struct Case {
    const char* what;
    nlohmann::json settings;
    nlohmann::json dropped;  // a second game, which cannot be used
  };
  const nlohmann::json settings = {{"lang", "de"}, {"theme", "red"}};
  nlohmann::json longName = settings;
  longName["name"] = std::string(25, 'W');
  // Each case leaves the game 1_purple_4 usable and puts something unusable beside it. That is
  // settings that are not an object, a name that must be cut, or a second game whose colour, cell
  // count, bottle or balls cannot be used.
  for (const Case& c : {
           Case{"settings that are not a record", "oops", nullptr},
           Case{"a name of 25 letters", longName, nullptr},
           Case{"colour 8", settings, withCell(8)},
           Case{"colour -8", settings, withCell(-8)},
           Case{"colour 1.5", settings, withCell(1.5)},
           Case{"colour \"1\"", settings, withCell("1")},
           Case{"colour 2^64", settings, withCell(18446744073709551616.0)},
           Case{"80 cells", settings, withCells(80)},
           Case{"82 cells", settings, withCells(82)},
           Case{"a fill of 999 999 999", settings, with("bottle", 999999999)},
           Case{"a full board", settings, everyCellFilled},
           Case{"81 small balls", settings, everyCellSmall},
       }) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty data folder, so corrupt-1 belongs to this case alone.
    fs::remove_all(dataFolder());
    nlohmann::json plays = {{"1_purple_4", kept}};
    if (!c.dropped.is_null()) plays["2_purple_5"] = c.dropped;
    const std::string original = nlohmann::json{{"save", c.settings}, {"plays", plays}}.dump();
    writeFile(storeFile("vestrel"), original);

    testing::internal::CaptureStderr();
    auto save = Save::create();
    save->save();
    const std::string message = testing::internal::GetCapturedStderr();

    ASSERT_NE(save->getPlay(1, "purple", 4), nullptr);
    EXPECT_EQ(save->getPlay(1, "purple", 4)->toJson(), kept);
    EXPECT_EQ(save->getPlay(2, "purple", 5), nullptr);
    // Settings that are not an object are replaced by the defaults, so lang falls back to en.
    EXPECT_EQ(save->data().lang, c.settings.is_object() ? "de" : "en");
    // The copy holds the exact text that was read, taken before the repaired store replaced it.
    EXPECT_EQ(readFile(dataFolder() / "vestrel.json.corrupt-1"), original);
    EXPECT_NE(message.find("could not be used"), std::string::npos) << message;

    // What was written is whole: the next start drops nothing and keeps no further copy.
    testing::internal::CaptureStderr();
    Save::create()->save();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(fs::exists(dataFolder() / "vestrel.json.corrupt-2"));
  }
}

TEST_F(SaveTest, AStoreThatCannotBeUnderstoodIsMovedAsideAndTheDefaultsAreUsed) {
  const auto withExtra = [](const std::string& extra) {
    return R"({"save":{"lang":"de"},"plays":{},"x":)" + extra + "}";
  };
  struct Case {
    const char* what;
    std::string store;
  };
  for (const Case& c : {
           // Arrays nested deeper than MAX_DEPTH, or a file over MAX_FILE_BYTES, are not accepted.
           // The MAX_DEPTH case is one level deeper than the store the next test accepts.
           Case{"nested 150 000 deep", withExtra(nested(150000))},
           Case{"nested 100 000 deep", withExtra(nested(100000))},
           Case{"nested 20 000 deep", withExtra(nested(20000))},
           Case{"nested just too deep", withExtra(nested(fl::SharedObject::MAX_DEPTH))},
           Case{"too large",
                withExtra('"' + std::string(fl::SharedObject::MAX_FILE_BYTES, 'x') + '"')},
       }) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dataFolder());
    writeFile(storeFile("vestrel"), c.store);

    testing::internal::CaptureStderr();
    auto save = Save::create();
    save->save();
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");

    EXPECT_EQ(save->data(), SaveData::defaults());
    EXPECT_EQ(readFile(dataFolder() / "vestrel.json.corrupt-1"), c.store);
    // The store written after the bad one is set aside holds only the defaults, so it is small.
    EXPECT_LT(fs::file_size(storeFile("vestrel")), 1000u);
  }
}

TEST_F(SaveTest, AStoreAsDeepAsTheLimitIsReadAndWrittenCompactly) {
  // Inside the outer object this nesting reaches the depth limit without passing it.
  const std::string extra = nested(fl::SharedObject::MAX_DEPTH - 1);
  const std::string store = R"({"save":{"lang":"de"},"plays":{},"x":)" + extra + "}";
  writeFile(storeFile("vestrel"), store);

  auto save = Save::create();
  save->save();

  EXPECT_EQ(save->data().lang, "de");
  EXPECT_FALSE(fs::exists(dataFolder() / "vestrel.json.corrupt-1"));
  // The store is written back without added whitespace, so despite the deep nesting it stays under
  // twice the input's size.
  EXPECT_LT(fs::file_size(storeFile("vestrel")), 2 * store.size());
}

TEST_F(SaveTest, AFifoInPlaceOfTheStoreNeitherBlocksNorIsRead) {
  fs::create_directories(dataFolder());
  // Opening a FIFO for reading blocks until a writer appears, so Save must not read it like a
  // regular file.
  ASSERT_EQ(::mkfifo(storeFile("vestrel").c_str(), 0600), 0);

  testing::internal::CaptureStderr();
  auto save = Save::create();
  EXPECT_NE(testing::internal::GetCapturedStderr(), "");

  EXPECT_EQ(save->data(), SaveData::defaults());
  // The FIFO itself is renamed to the corrupt-1 name rather than read.
  EXPECT_TRUE(fs::is_fifo(dataFolder() / "vestrel.json.corrupt-1"));
}

TEST_F(SaveTest, AStoreThatCannotBeOpenedNowIsLeftAloneAndNotWrittenOver) {
  // OpenFileLimit makes opens fail for lack of file descriptors; the test is skipped where that
  // cannot be arranged.
  if (!testing_support::OpenFileLimit::worksHere()) GTEST_SKIP() << "no descriptors to spare";
  const std::string stored =
      nlohmann::json{{"save", {{"lang", "de"}}},
                     {"plays", {{"1_purple_4", gameInProgress(1, "purple", 4)}}}}
          .dump();
  writeFile(storeFile("vestrel"), stored);

  testing::internal::CaptureStderr();
  std::shared_ptr<Save> save;
  {
    // Only Save::create runs under the limit, so its read fails with EMFILE, and the error appears
    // on stderr.
    testing_support::OpenFileLimit noMoreFiles;
    save = Save::create();
  }
  const std::string message = testing::internal::GetCapturedStderr();
  save->changeSettings(Save::Write::WITH_SAVE, [&](auto& settings) { settings.lang = "fr"; });
  save->save();

  EXPECT_NE(message.find("Too many open files"), std::string::npos) << message;
  EXPECT_EQ(save->data().theme, "purple");
  // A store that could not be opened at start is neither written over by later saves nor set
  // aside, so the next start still reads lang de.
  EXPECT_EQ(readFile(storeFile("vestrel")), stored);
  EXPECT_FALSE(fs::exists(dataFolder() / "vestrel.json.corrupt-1"));
  EXPECT_EQ(Save::create()->data().lang, "de");
}

}  // namespace
}  // namespace tavrin::game
