/*
 * Checks every atlas as the game starts, without decoding pixels. all goes through each listed
 * atlas and then each hint line length, and hands both to one. For each atlas, one finds the
 * picture, walks its PNG chunks to get its width and height, reads the description, and requires
 * every tile asked for to name a rectangle inside that picture. The first problem throws and ends
 * the check.
 */
#include "core/AtlasCheck.h"

#include <set>

#include "core/AssetNames.h"
#include "core/AtlasDescription.h"
#include "platform/files/DamagedInstallation.h"
#include "platform/files/InstalledFile.h"
#include "platform/files/PngChunks.h"
#include "platform/window/Assets.h"

namespace tavrin::core {

void AtlasCheck::all() {
  for (const assets::AtlasNames& atlas : assets::atlases()) {
    one(assets::imageIdOf(atlas.id), atlas.description, atlas.tiles);
  }
  // A hint is a clip of its own atlas, whose frames count from 0.
  for (const int length : assets::hint::LINE_LENGTHS) {
    const std::string symbol = assets::hintSymbol(length);
    // A hint's picture id is the image library, a colon and the hint symbol; only frame 0 of each
    // hint must be present.
    one(std::string(assets::IMAGE_LIBRARY) + ":" + symbol, assets::hintDescription(symbol),
        {assets::frameTile(symbol, 0)});
  }
}

void AtlasCheck::one(const std::string& imageId, const std::string& xmlId,
                     const std::vector<std::string>& tiles) {
  const auto picture = fl::Assets::getPath(imageId);
  if (!picture) throw fl::DamagedInstallation("picture " + imageId, "is not in its image library");
  std::string why;
  // Walking only the chunks gives the picture's size cheaply. A failed walk leaves its reason in
  // `why` for the error.
  const auto outline = fl::PngChunks::walk(*picture, why);
  if (!outline) fl::InstalledFile::damaged(*picture, why);
  const auto xmlPath = fl::Assets::getPath(xmlId);
  if (!xmlPath) throw fl::DamagedInstallation("atlas description " + xmlId, "is missing");
  std::set<std::string> inside;
  // pieces leaves out rectangles that fall outside the picture, so such a tile counts as missing
  // here. Names are cut at their first dot.
  for (const auto& piece :
       AtlasDescription::read(*xmlPath).pieces(int(outline->width), int(outline->height))) {
    inside.insert(piece.name);
  }
  for (const std::string& tile : tiles) {
    if (inside.count(tile) == 0) {
      fl::InstalledFile::damaged(*xmlPath, "has no tile '" + tile + "' inside its picture");
    }
  }
}

}  // namespace tavrin::core
