#include "game/store/Save.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/Globals.h"
#include "platform/Capabilities.h"
#include "support/DataHomeTest.h"

namespace tavrin::game {
namespace {

namespace fs = std::filesystem;

class SaveTest : public testing_support::DataHomeTest {
 protected:
  void SetUp() override {
    testing_support::DataHomeTest::SetUp();
    core::Globals::init();
  }

  void TearDown() override {
    core::Globals::init();
    fl::Capabilities::setLanguage("en-US");
    testing_support::DataHomeTest::TearDown();
  }

  void writeStore(const nlohmann::json& store) { writeFile(storeFile("vestrel"), store.dump()); }

  static std::shared_ptr<Play> game(int mode, const std::string& theme, int hard, int score) {
    auto play = std::make_shared<Play>(Play::newGame(mode, theme, hard));
    play->score = play->bestScore = score;
    return play;
  }
};

TEST_F(SaveTest, FreshStorageGivesTheDefaultsWithoutAskingTheSystemLanguage) {
  fl::Capabilities::setLanguage("de-DE");
  auto save = Save::create();

  EXPECT_EQ(save->_data, SaveData::defaults());
  EXPECT_EQ(save->_data.lang, "en");
  EXPECT_EQ(save->getLastPlay(), nullptr);
  EXPECT_EQ(save->getPlay(1, "purple", 4), nullptr);
  EXPECT_EQ(core::Globals::get<Save>("save"), save);
}

TEST_F(SaveTest, AnUnchosenLanguageTakesTheSystemsWhenItIsOneOfTheSix) {
  struct Case {
    const char* system;
    const char* lang;
  };
  for (const Case& c : {Case{"de-DE", "de"}, Case{"RU", "ru"}, Case{"pt-BR", "xx"},
                        Case{"be-BY", "xx"}, Case{"e", "xx"}, Case{"", "xx"}}) {
    SCOPED_TRACE(c.system);
    writeStore({{"save", {{"lang", "xx"}}}});
    fl::Capabilities::setLanguage(c.system);

    EXPECT_EQ(Save::create()->_data.lang, c.lang);
  }
}

TEST_F(SaveTest, StoredGamesWithoutSettingsAreIgnored) {
  writeStore({{"plays", {{"1_purple_4", Play::newGame(1, "purple", 4).toJson()}}}});
  auto save = Save::create();

  EXPECT_EQ(save->getPlay(1, "purple", 4), nullptr);
  EXPECT_EQ(save->_data, SaveData::defaults());
}

TEST_F(SaveTest, AStoredRecordIsUsedWithoutFillingInMissingKeys) {
  writeStore({{"save", {{"lang", "fr"}, {"theme", "red"}}}});
  auto save = Save::create();

  EXPECT_EQ(save->_data.lang, "fr");
  EXPECT_EQ(save->_data.theme, "red");
  EXPECT_FALSE(save->_data.swipe);
  EXPECT_FALSE(save->_data.sound);
}

TEST_F(SaveTest, SetPlayStoresByKeyAndMovesTheLastGame) {
  auto save = Save::create();
  auto cyan = game(2, "cyan", 4, 10);
  save->setPlay(cyan);
  EXPECT_EQ(save->_data.lastPlay, "2_cyan_4");
  EXPECT_EQ(save->getLastPlay(), cyan);
  EXPECT_EQ(save->getPlay(2, "cyan", 4), cyan);

  auto cyanAgain = game(2, "cyan", 4, 20);
  save->setPlay(cyanAgain);
  EXPECT_EQ(save->getPlay(2, "cyan", 4), cyanAgain);

  auto red = game(1, "red", 5, 30);
  save->setPlay(red);
  EXPECT_EQ(save->_data.lastPlay, "1_red_5");
  EXPECT_EQ(save->getLastPlay(), red);
  EXPECT_EQ(save->getPlay(2, "cyan", 4), cyanAgain);
  EXPECT_EQ(save->getPlay(3, "cyan", 4), nullptr);
}

TEST_F(SaveTest, DelPlayClearsTheLastGameOnlyWhenItNamesIt) {
  auto save = Save::create();
  save->setPlay(game(2, "cyan", 4, 10));
  save->setPlay(game(1, "red", 5, 30));

  save->delPlay(2, "cyan", 4);
  EXPECT_EQ(save->getPlay(2, "cyan", 4), nullptr);
  EXPECT_EQ(save->_data.lastPlay, "1_red_5");

  save->delPlay(1, "red", 5);
  EXPECT_EQ(save->getPlay(1, "red", 5), nullptr);
  EXPECT_FALSE(save->_data.lastPlay);
  EXPECT_EQ(save->getLastPlay(), nullptr);

  save->_data.lastPlay = "3_blue_6";
  save->delPlay(3, "blue", 6);
  EXPECT_FALSE(save->_data.lastPlay);
}

TEST_F(SaveTest, WhatIsSavedComesBackAndLaterChangesDoNot) {
  auto save = Save::create();
  save->_data.theme = "green";
  save->_data.sound = -0.4;
  save->_data.swipe = 1;
  auto stored = game(3, "green", 5, 120);
  stored->balls = Play::Balls{};
  (*stored->balls)[0] = 1;
  (*stored->balls)[80] = -6;
  save->setPlay(stored);
  save->setPlay(game(1, "orange", 4, 40));
  save->save();

  save->_data.theme = "blue";
  save->delPlay(3, "green", 5);

  core::Globals::init();
  auto reloaded = Save::create();
  EXPECT_EQ(reloaded->_data.theme, "green");
  EXPECT_EQ(reloaded->_data.sound, -0.4);
  EXPECT_EQ(reloaded->_data.swipe, 1);
  EXPECT_EQ(reloaded->_data.lastPlay, "1_orange_4");
  ASSERT_NE(reloaded->getPlay(3, "green", 5), nullptr);
  EXPECT_EQ(*reloaded->getPlay(3, "green", 5), *stored);
  EXPECT_EQ(reloaded->getLastPlay()->score, 40);
}

TEST_F(SaveTest, ACorruptStoreIsKeptAsideAndTheDefaultsAreUsed) {
  writeFile(storeFile("vestrel"), "{\"save\": {\"lang\": \"de\"");

  testing::internal::CaptureStderr();
  auto save = Save::create();
  EXPECT_NE(testing::internal::GetCapturedStderr(), "");

  EXPECT_EQ(save->_data, SaveData::defaults());
  EXPECT_TRUE(fs::exists(dataFolder() / "vestrel.json.corrupt-1"));
  save->save();
  EXPECT_EQ(Save::create()->_data, SaveData::defaults());
}

TEST_F(SaveTest, BadValuesAndGamesAreRepairedOrDropped) {
  nlohmann::json wrongKey = Play::newGame(1, "red", 4).toJson();
  nlohmann::json badBalls = Play::newGame(2, "blue", 5).toJson();
  badBalls["balls"] = {1, 2, 3};
  writeStore({{"save", {{"theme", "pink"}, {"lang", "de"}, {"lastPlay", "2_blue_5"}}},
              {"plays",
               {{"1_purple_4", Play::newGame(1, "purple", 4).toJson()},
                {"1_red_5", wrongKey},
                {"2_blue_5", badBalls}}}});

  testing::internal::CaptureStderr();
  auto save = Save::create();
  testing::internal::GetCapturedStderr();

  EXPECT_EQ(save->_data.theme, "purple");
  EXPECT_EQ(save->_data.lang, "de");
  EXPECT_NE(save->getPlay(1, "purple", 4), nullptr);
  EXPECT_EQ(save->getPlay(1, "red", 4), nullptr);
  EXPECT_EQ(save->getPlay(1, "red", 5), nullptr);
  EXPECT_EQ(save->getPlay(2, "blue", 5), nullptr);
  EXPECT_FALSE(save->_data.lastPlay) << "it named a game that was dropped";
}

TEST_F(SaveTest, SettingsWithoutGamesKeepTheSettings) {
  writeStore({{"save", {{"theme", "yellow"}, {"lastPlay", "1_yellow_4"}}}, {"plays", "none"}});
  auto save = Save::create();

  EXPECT_EQ(save->_data.theme, "yellow");
  EXPECT_EQ(save->getLastPlay(), nullptr);
  EXPECT_FALSE(save->_data.lastPlay);
}

TEST_F(SaveTest, WithoutStorageTheDefaultsServeAndNothingIsWritten) {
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

}  // namespace
}  // namespace tavrin::game
