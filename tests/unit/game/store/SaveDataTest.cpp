/*
 * Tests SaveData::fromJson, which reads the settings record key by key. The optional keys stay
 * unset when absent or null. A value of the wrong type or outside its allowed set takes the
 * SaveData::defaults() value, except lastPlay, which is removed, and each such key is named in
 * DroppedValues. Keys that are not settings are noted but change nothing, and the name is cut to
 * 24 letters of well-formed UTF-8.
 */
#include "game/store/SaveData.h"

#include <gtest/gtest.h>

namespace tavrin::game {
namespace {

SaveData saveFrom(const nlohmann::json& record) {
  DroppedValues dropped;
  return SaveData::fromJson(record, dropped);
}

// Every field is set to a value the reader accepts, so any field it lost or changed would show in
// the comparisons.
SaveData chosenSettings() {
  return {.lang = "by",
          .sound = -0.4,
          .music = 0.2,
          .theme = "cyan",
          .balls = "carved",
          .name = "Ann",
          .country = "de",
          .promo = ";a;b",
          .swipe = 3,
          .lastPlay = "2_cyan_4"};
}

TEST(SaveDataTest, SurvivesTheTripThroughJson) {
  EXPECT_EQ(saveFrom(chosenSettings().toJson()), chosenSettings());
  EXPECT_EQ(saveFrom(SaveData::defaults().toJson()), SaveData::defaults());
}

// A null sound counts the same as an absent one: the optional fields stay empty instead of taking
// defaults.
TEST(SaveDataTest, MissingKeysStayMissing) {
  const SaveData data = saveFrom({{"lang", "fr"}, {"sound", nullptr}});

  EXPECT_EQ(data.lang, "fr");
  EXPECT_FALSE(data.sound);
  EXPECT_FALSE(data.music);
  EXPECT_FALSE(data.swipe);
  EXPECT_FALSE(data.lastPlay);
}

TEST(SaveDataTest, AnUnsoundValueTakesItsDefault) {
  const SaveData defaults = SaveData::defaults();
  struct Case {
    const char* key;
    nlohmann::json bad;
  };
  // The bad values include a string where a number belongs, a sound of 2 or music of -1.5, a
  // country in upper case or of three letters, and a swipe below zero or not whole.
  for (const Case& c :
       {Case{"lang", "it"}, Case{"lang", 1}, Case{"sound", "loud"}, Case{"sound", 2},
        Case{"music", -1.5}, Case{"theme", "pink"}, Case{"balls", "cubes"}, Case{"name", 5},
        Case{"country", "USA"}, Case{"country", "De"}, Case{"promo", false}, Case{"swipe", -1},
        Case{"swipe", 2.5}, Case{"lastPlay", 7}}) {
    SCOPED_TRACE(c.key);
    nlohmann::json record = chosenSettings().toJson();
    record[c.key] = c.bad;

    DroppedValues dropped;
    const nlohmann::json read = SaveData::fromJson(record, dropped).toJson();
    const std::string message = dropped.list();

    nlohmann::json expected = chosenSettings().toJson();
    // A bad lastPlay is removed instead of replaced, so the expected record lacks the key.
    if (c.key == std::string("lastPlay")) {
      expected.erase("lastPlay");
    } else {
      expected[c.key] = defaults.toJson()[c.key];
    }
    EXPECT_EQ(read, expected);
    // The dropped note names the key whose value was replaced.
    EXPECT_NE(message.find(c.key), std::string::npos) << message;
  }
}

TEST(SaveDataTest, ANameIsCutToTheFieldsLettersOfWellFormedUtf8) {
  const std::string zhe = "\xd0\x96";  // Ж, two bytes
  std::string thirtyZhe, twentyFourZhe;
  for (int i = 0; i < 30; ++i) thirtyZhe += zhe;
  for (int i = 0; i < 24; ++i) twentyFourZhe += zhe;
  // A letter is one UTF-8 character, not one byte: thirty two-byte letters are cut to 24 letters,
  // which is 48 bytes. The stray byte ends the name at the last whole letter before it, and the
  // two-byte letter in the second case is kept.
  const struct {
    const char* what;
    std::string stored;
    std::string read;
    bool dropped;
  } cases[] = {
      {"24 letters", std::string(24, 'W'), std::string(24, 'W'), false},
      {"a name of several-byte letters", "Zo\xc3\xab", "Zo\xc3\xab", false},
      {"25 letters", std::string(25, 'W'), std::string(24, 'W'), true},
      {"a million letters", std::string(1000000, 'W'), std::string(24, 'W'), true},
      {"30 letters of two bytes", thirtyZhe, twentyFourZhe, true},
      {"a stray byte",
       "Ann\x80"
       "Lee",
       "Ann", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    nlohmann::json record = chosenSettings().toJson();
    record["name"] = c.stored;
    DroppedValues dropped;
    const SaveData data = SaveData::fromJson(record, dropped);
    EXPECT_EQ(data.name, c.read);
    // The note is the same whatever the cause, and the list is empty when the name was kept whole.
    EXPECT_EQ(dropped.list(), c.dropped ? "setting \"name\" (cut to 24 letters of UTF-8)" : "");
  }
}

// The unknown key leaves the result equal to the chosen settings but is reported on its own.
TEST(SaveDataTest, KeysThatAreNoSettingAreNotedAsDropped) {
  nlohmann::json record = chosenSettings().toJson();
  record["future"] = {1, 2};
  DroppedValues dropped;

  EXPECT_EQ(SaveData::fromJson(record, dropped), chosenSettings());
  EXPECT_EQ(dropped.list(), "setting \"future\"");
}

TEST(SaveDataTest, LangIsOneOfTheSixCodes) {
  // Only exact lowercase codes pass: an empty string, a single letter, a list, upper case and
  // codes outside the six all fail.
  for (const char* code : {"en", "de", "fr", "es", "ru", "by"}) EXPECT_TRUE(core::isLanguage(code));
  for (const char* code : {"", "e", "n,", "en,de", "xx", "EN", "pt"}) {
    EXPECT_FALSE(core::isLanguage(code)) << code;
  }
}

}  // namespace
}  // namespace tavrin::game
