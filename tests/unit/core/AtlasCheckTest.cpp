/*
 * Checks AtlasCheck::one against an atlas whose picture or description has been deleted, emptied,
 * cut short, replaced or edited. The helper check builds a fresh asset folder each time, damages
 * one file and returns the DamagedInstallation message, which must name the damaged file. An empty
 * return means the atlas was taken.
 */
#include "core/AtlasCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "platform/files/DamagedInstallation.h"
#include "support/TempAssets.h"

namespace {

using testing_support::TempAssets;

// Both tiles fit inside the 100x60 picture: cell covers x 0 to 60 and star covers x 60 to 100.
constexpr const char* kWhole = R"(<atlas>
    <SubTexture name="cell.png" x="0" y="0" width="60" height="60"/>
    <SubTexture name="star.png" x="60" y="0" width="40" height="40"/>
  </atlas>)";

// What the check says of an atlas whose picture or description is replaced by `damage`; empty
// when it takes the atlas.
std::string check(const std::string& file, const std::optional<std::string>& damage) {
  TempAssets assets;
  assets.picture("img/atlas.png", 100, 60, [](int x, int y) { return 0xFF000000u | (x ^ y); });
  assets.library("img", {{"atlas_png", "img/atlas.png"}});
  assets.text("xml/atlas.xml", kWhole);
  assets.open();
  fl::Assets::loadLibrary("img", {});
  const std::filesystem::path path = assets.dir() / file;
  std::ifstream in(path, std::ios::binary);
  // The whole file is read before it is removed, so that "half" can write back its first half.
  const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(path);
  // With no damage the file stays deleted; "half" writes back the first half of the original; any
  // other text replaces the file byte for byte.
  if (damage) assets.write(file, *damage == "half" ? whole.substr(0, whole.size() / 2) : *damage);
  try {
    // The tiles named here must exist, and they must lie inside the picture.
    tavrin::core::AtlasCheck::one("img:atlas_png", "xml/atlas.xml", {"cell", "star"});
  } catch (const fl::DamagedInstallation& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find(path.string()), std::string::npos) << message;
    return message;
  }
  return {};
}

TEST(AtlasCheck, TakesAWholeAtlasAndNamesTheFileOfADamagedOne) {
  // Writing the whole description back over itself leaves the atlas intact, so the check must
  // pass.
  EXPECT_EQ(check("xml/atlas.xml", kWhole), "");
  const struct {
    const char* file;
    std::optional<std::string> damage;  // none: no file; "half": its first half
    const char* said;
  } cases[] = {
      {"img/atlas.png", std::nullopt, "does not exist"},
      {"img/atlas.png", "", "is not a PNG picture"},
      {"img/atlas.png", "half", "ends early"},
      {"img/atlas.png", "\x13\x37 random bytes \xfe\x01", "is not a PNG picture"},
      {"xml/atlas.xml", std::nullopt, "does not exist"},
      {"xml/atlas.xml", "", "is not an atlas description"},
      {"xml/atlas.xml", "half", "is not an atlas description"},
      {"xml/atlas.xml", R"(<atlas><SubTexture name="cell.png" x="0" y="0" width="60"
           height="60"/></atlas>)",
       "has no tile 'star'"},
      {"xml/atlas.xml", R"(<atlas><SubTexture name="cell.png" x="0" y="0" width="60"
           height="60"/><SubTexture name="star.png" x="80" y="0" width="40" height="40"/>
           </atlas>)",
       "has no tile 'star' inside its picture"},
  };
  // In the last case star starts at x = 80 and is 40 wide, so it ends at 120, beyond the 100-wide
  // picture.
  for (const auto& [file, damage, said] : cases) {
    const std::string message = check(file, damage);
    EXPECT_NE(message.find(said), std::string::npos) << file << ": " << message;
  }
}

}  // namespace
