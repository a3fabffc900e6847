/*
 * Checks UserData::setParams. It joins name-value pairs into a query, appends "&crc=" with the sum
 * of the query's bytes, XORs the result with the key and percent-encodes it. unscramble undoes
 * both steps the way the service reads "data", and withChecksum rebuilds the expected sum, so each
 * test compares plain text. Field values lose characters that would split a pair or a row.
 * Non-ASCII bytes each count on their own in the sum, and a missing country is sent as the word
 * null.
 */
#include "online/UserData.h"

#include <gtest/gtest.h>

#include "core/Tools.h"

namespace tavrin::online {
namespace {

constexpr const char* kKey = "0123456789abcdef";

// What the service reads back from the value of "data".
std::string unscramble(const std::string& data) {
  std::string bytes;
  for (std::size_t i = 0; i < data.size(); ++i) {
    if (data[i] == '%') {
      // Each '%' is followed by two hex digits that make one byte, and i then skips those two
      // digits.
      bytes += static_cast<char>(std::stoi(data.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      bytes += data[i];
    }
  }
  // XOR with the same key gives back the plain bytes.
  return core::Tools::xor_(bytes, kKey);
}

std::string withChecksum(const std::string& query) {
  unsigned sum = 0;
  // Bytes are summed as unsigned char, so one above 0x7F adds its full value; 0xD0, for example,
  // adds 208, not a negative number.
  for (const char c : query) sum += static_cast<unsigned char>(c);
  return query + "&crc=" + std::to_string(sum);
}

TEST(UserDataTest, QueryCarriesItsPairsAndTheirByteSum) {
  const ScoreQuery query{"today", 50, -1, "1_purple_5"};
  EXPECT_EQ(unscramble(UserData::setParams(query.fields(), kKey)),
            "range=today&limit=50&order=-1&id=1_purple_5&crc=3867");
}

TEST(UserDataTest, ScrambledQueryIsTheXorWithTheKeyPercentEncoded) {
  // 'a' ^ '0' is 'Q', '=' ^ '1' is 0x0C, 'b' ^ '2' is 'P'; the sum of "a=b" is 256.
  EXPECT_EQ(UserData::setParams({{"a", "b"}}, kKey), "Q%0CP%15WGU%0A%0A%0CW");
}

TEST(UserDataTest, ValuesLoseWhatWouldSplitAPairOrALeaderboardRow) {
  // The name mixes letters with '&', '=', ';', ',', a tab and other control or non-ASCII bytes.
  // Only "Anna!" survives, as the expected query shows.
  const ScoreEntry entry{"1_red_4", "A&n=n;a,\t\x01\x7F\xC2\x85!", 120, "de", 7};
  EXPECT_EQ(unscramble(UserData::setParams(entry.fields(), kKey)),
            withChecksum("id=1_red_4&name=Anna!&score=120&country=de&device=7"));
}

TEST(UserDataTest, CyrillicNameCountsTwoBytesALetter) {
  const std::string name = "\xD0\x90\xD0\xBD\xD1\x8F";
  // Each of the six name bytes adds on its own, as do the letters of "name=".
  const unsigned sum = 'n' + 'a' + 'm' + 'e' + '=' + 0xD0 + 0x90 + 0xD0 + 0xBD + 0xD1 + 0x8F;
  EXPECT_EQ(unscramble(UserData::setParams({{"name", name}}, kKey)),
            "name=" + name + "&crc=" + std::to_string(sum));
}

TEST(UserDataTest, MissingCountryIsSentAsNull) {
  const ScoreEntry entry{"1_red_4", "Ann", 5, std::nullopt, 7};
  EXPECT_NE(unscramble(UserData::setParams(entry.fields(), kKey)).find("&country=null&"),
            std::string::npos);
}

}  // namespace
}  // namespace tavrin::online
