#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The six languages' letters: Latin-1, Cyrillic with the Belarusian letters, and the ellipsis.
std::vector<Uint32> neededCharacters() {
  std::vector<Uint32> needed;
  for (Uint32 c = 0x20; c < 0x7F; ++c) needed.push_back(c);
  for (Uint32 c = 0xC0; c <= 0xFF; ++c) {
    if (c != 0xD7 && c != 0xF7) needed.push_back(c);
  }
  for (Uint32 c : {0xA1u, 0xBFu, 0xABu, 0xBBu}) needed.push_back(c);  // ¡ ¿ « »
  for (Uint32 c = 0x410; c <= 0x44F; ++c) needed.push_back(c);        // А..я
  for (Uint32 c : {0x401u, 0x451u, 0x406u, 0x456u, 0x40Eu, 0x45Eu})
    needed.push_back(c);     // Ё ё І і Ў ў
  needed.push_back(0x2026);  // …
  return needed;
}

TEST(FontCoverage, TheGamesFontHasEveryLetterOfItsSixLanguages) {
  ASSERT_EQ(TTF_Init(), 0);
  TTF_Font* font = TTF_OpenFont((std::string(VESTREL_GAME_DIR) + "/fonts/ruslan.ttf").c_str(), 20);
  ASSERT_NE(font, nullptr) << TTF_GetError();
  for (Uint32 c : neededCharacters())
    EXPECT_TRUE(TTF_GlyphIsProvided32(font, c)) << "U+" << std::hex << c;
  TTF_CloseFont(font);
  TTF_Quit();
}

}  // namespace
