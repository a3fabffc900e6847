#pragma once

#include <string>
#include <vector>

namespace tavrin::core {

// Every atlas of the game looked at once, as the game starts, so that a damaged one is found then
// and not on the screen that needs it: its description is XML holding each tile the game asks
// for, inside its picture, and the picture is a PNG whose chunks lead to its end. Pixels are
// decoded only when the atlas is used (TileMan), which throws on damage too.
class AtlasCheck {
 public:
  AtlasCheck() = delete;

  // Throws fl::DamagedInstallation naming the first file that is wrong. Needs the image library.
  static void all();
  // The same for one atlas: its picture's id, its description's id and the tiles it must hold.
  static void one(const std::string& imageId, const std::string& xmlId,
                  const std::vector<std::string>& tiles);
};

}  // namespace tavrin::core
