/*
 * Checks FontMan's format cache, the values a format carries, and that init refuses a font file
 * that is missing or damaged. Each test writes the game font into its own temporary asset folder
 * and runs FontMan::init before asking for formats.
 */
#include "core/FontMan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>

#include "platform/files/DamagedInstallation.h"
#include "support/FontFile.h"

namespace tavrin::core {
namespace {

const std::optional<std::string> kCenter = "center";

TEST(FontMan, SharesOneFormatPerSizeColourWeightAndAlignment) {
  testing_support::TempAssets assets;
  testing_support::addGameFont(assets);
  assets.open();
  FontMan::init();
  const auto format = FontMan::getFormat(37.5, 0xFFFFFF, true, kCenter);
  // Equal arguments give back the same shared pointer, not just an equal format.
  EXPECT_EQ(FontMan::getFormat(37.5, 0xFFFFFF, true, kCenter), format);
  for (const auto& other :
       {FontMan::getFormat(40, 0xFFFFFF, true, kCenter), FontMan::getFormat(37.5, 0, true, kCenter),
        FontMan::getFormat(37.5, 0xFFFFFF, false, kCenter),
        FontMan::getFormat(37.5, 0xFFFFFF, true, "left"),
        FontMan::getFormat(37.5, 0xFFFFFF, true, std::nullopt)}) {
    // Changing any one of size, colour, weight or alignment, or giving no alignment at all, gives
    // a different format.
    EXPECT_NE(other, format);
  }
  // Values that would read alike if written one after another stay apart.
  EXPECT_NE(FontMan::getFormat(1, 15, false, std::nullopt),
            FontMan::getFormat(11, 5, false, std::nullopt));
  EXPECT_EQ(FontMan::getFormat(1, 15, false, std::nullopt)->color, 15u);
}

TEST(FontMan, FormatsDrawInTheGameFontWithTheValuesAskedFor) {
  testing_support::TempAssets assets;
  testing_support::addGameFont(assets);
  assets.open();
  FontMan::init();
  const auto format = FontMan::getFormat(43.75, 0x123456, true, "right");
  EXPECT_EQ(format->font, "Ruslan Display");
  EXPECT_DOUBLE_EQ(format->size, 43.75);
  EXPECT_EQ(format->color, 0x123456u);
  EXPECT_TRUE(format->bold);
  EXPECT_EQ(format->align, fl::TextFormatAlign::RIGHT);
  // With no alignment given, the format aligns left.
  EXPECT_EQ(FontMan::getFormat(30, 0, false, std::nullopt)->align, fl::TextFormatAlign::LEFT);
}

// A font that loads may still draw nothing or garbage: whatever is wrong with the file ends the
// game with a message naming it, before any text is drawn without letters.
TEST(FontMan, AMissingOrDamagedFontEndsTheGameNamingIt) {
  std::ifstream in(testing_support::fontFile(), std::ios::binary);
  const std::string font((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A fixed seed keeps the random and flipped bytes the same on every run.
  std::mt19937 random(7);
  std::string randomBytes(font.size(), '\0'), flipped = font;
  for (char& byte : randomBytes) byte = char(random());
  // One bit (0x10) is flipped at random places, about one per hundred bytes; the same place may be
  // picked twice.
  for (std::size_t i = 0; i < font.size() / 100; ++i) flipped[random() % font.size()] ^= 0x10;
  const struct {
    const char* damage;
    std::optional<std::string> bytes;  // none: no file
  } cases[] = {
      {"missing", std::nullopt},
      {"empty", ""},
      {"cut in half", font.substr(0, font.size() / 2)},
      {"zeroed", std::string(font.size(), '\0')},
      {"random bytes", randomBytes},
      {"one per cent of its bytes flipped", flipped},
  };
  for (const auto& [damage, bytes] : cases) {
    testing_support::TempAssets assets;
    testing_support::addGameFont(assets);
    assets.open();
    // The font file is named after FONT_ID inside the asset folder, which is what the error must
    // mention.
    const auto path = assets.dir() / FontMan::FONT_ID;
    std::filesystem::remove(path);
    if (bytes) assets.write(FontMan::FONT_ID, *bytes);
    try {
      // init must throw here; returning normally means the damaged font was taken.
      FontMan::init();
      ADD_FAILURE() << damage << ": the font was taken";
    } catch (const fl::DamagedInstallation& e) {
      EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace tavrin::core
