/*
 * Tests parsing of a score reply. Elements are split at ';': the first is the service time and
 * each later one a comma-separated row of name, score, flag, time and device. Rows are capped at
 * MAX_ROWS and names at 24 letters, and rows that are not UTF-8 are skipped. toInteger reads
 * numbers leniently and only when they fit.
 */
#include "online/ScoreReply.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

using tavrin::online::ScoreReply;

TEST(ScoreReplyTest, ReadsTheTimeAndEveryField) {
  // Bob's score is written in hex (0x1F = 31), and his row stops after the flag.
  const auto reply = ScoreReply::parse("1700000000;Ann,120,de,1699999000,7;Bob,0x1F,ru");
  EXPECT_EQ(reply.now(), 1700000000);
  ASSERT_EQ(reply.rows().size(), 2u);
  const auto& ann = reply.rows()[0];
  EXPECT_EQ(ann.name, "Ann");
  EXPECT_EQ(ann.score, 120);
  EXPECT_EQ(ann.flag, "de");
  EXPECT_EQ(ann.time, 1699999000);
  EXPECT_EQ(ann.device, 7);
  const auto& bob = reply.rows()[1];
  EXPECT_EQ(bob.score, 31);
  EXPECT_EQ(bob.flag, "ru");
  EXPECT_EQ(bob.time, std::nullopt);
  EXPECT_EQ(bob.device, std::nullopt);
}

TEST(ScoreReplyTest, RepliesWithoutRows) {
  for (const char* text : {"", "1000", "junk"}) {
    EXPECT_TRUE(ScoreReply::parse(text).rows().empty()) << text;
  }
  // A time that cannot be read gives 0.
  EXPECT_EQ(ScoreReply::parse("junk;a").now(), 0);
}

TEST(ScoreReplyTest, AnEmptyElementIsARowWithNothingButAnEmptyName) {
  // The trailing separator yields one empty row.
  const auto reply = ScoreReply::parse("1000;");
  ASSERT_EQ(reply.rows().size(), 1u);
  const auto& row = reply.rows()[0];
  EXPECT_EQ(row.name, "");
  EXPECT_EQ(row.score, std::nullopt);
  EXPECT_EQ(row.flag, std::nullopt);
  EXPECT_EQ(row.time, std::nullopt);
}

TEST(ScoreReplyTest, KeepsAtMostFiftyRows) {
  std::string text = "1";
  for (int i = 0; i < 80; ++i) text += ";p" + std::to_string(i) + "," + std::to_string(i);
  const auto reply = ScoreReply::parse(text);
  ASSERT_EQ(reply.rows().size(), ScoreReply::MAX_ROWS);
  // Of 80 rows, the first 50 are kept, ending at p49.
  EXPECT_EQ(reply.rows().back().name, "p49");
}

TEST(ScoreReplyTest, NamesAreCutToTwentyFourLettersNotBytes) {
  std::string cyrillic;
  for (int i = 0; i < 30; ++i) cyrillic += "ж";
  const auto reply = ScoreReply::parse("1;" + cyrillic + ";" + std::string(100, 'a'));
  ASSERT_EQ(reply.rows().size(), 2u);
  // Each ж takes two bytes, so 24 letters are 48 bytes.
  EXPECT_EQ(reply.rows()[0].name, cyrillic.substr(0, 24 * 2));
  EXPECT_EQ(reply.rows()[1].name, std::string(24, 'a'));
}

// Which flag a code shows is the row's choice: the reply hands the country field on as sent.
TEST(ScoreReplyTest, TheCountryFieldIsKeptAsSentAndIsMissingOnlyWithoutAField) {
  const struct {
    const char* row;
    std::optional<std::string> flag;
  } cases[] = {
      {"n,1,de,1,7", "de"}, {"n,1,DE,1,7", "DE"},  {"n,1,deu", "deu"},  {"n,1,,1", ""},
      {"n,1,é", "é"},       {"n,1", std::nullopt}, {"n", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto reply = ScoreReply::parse(std::string("1;") + c.row);
    ASSERT_EQ(reply.rows().size(), 1u);
    EXPECT_EQ(reply.rows()[0].flag, c.flag) << c.row;
  }
}

TEST(ScoreReplyTest, ARowThatIsNotUtf8IsLeftOut) {
  // Rows with invalid bytes are dropped while the rows around them are kept.
  const auto reply = ScoreReply::parse("1;Ann,5;\xff\xfe,6;Bo\xc3,7;Cy,8");
  ASSERT_EQ(reply.rows().size(), 2u);
  EXPECT_EQ(reply.rows()[0].name, "Ann");
  EXPECT_EQ(reply.rows()[1].name, "Cy");
}

TEST(ScoreReplyTest, NumbersAreReadLikeAScriptRuntimeAndOnlyWhenTheyFit) {
  const struct {
    const char* text;
    std::optional<std::int64_t> value;
  } cases[] = {
      {"42", 42},
      {"  -42", -42},
      {"+7", 7},
      {"\t12abc", 12},
      {"0x1f", 31},
      {"0XFF", 255},
      {"-0x10", -16},
      {"0x", std::nullopt},
      {"abc", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"1.5", 1},
      {"9223372036854775807", INT64_MAX},
      {"-9223372036854775808", INT64_MIN},
      {"9223372036854775808", std::nullopt},
      {"99999999999999999999999", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ScoreReply::toInteger(c.text), c.value) << c.text;
}

TEST(ScoreReplyTest, AScoreThatDoesNotFitAnIntIsNone) {
  // A score past the int range, or a device number past it, becomes none rather than wrapping.
  const auto reply = ScoreReply::parse("1;a,2147483648,de,1,99999999999;b,2147483647");
  ASSERT_EQ(reply.rows().size(), 2u);
  EXPECT_EQ(reply.rows()[0].score, std::nullopt);
  EXPECT_EQ(reply.rows()[0].device, std::nullopt);
  EXPECT_EQ(reply.rows()[1].score, 2147483647);
}

}  // namespace
