#pragma once

#include <set>
#include <string>

namespace assetgen {

// The asset list: every file beside the program with the kind the asset system loads it as.
class Manifest {
 public:
  // `path` relative to the game folder; it is also the asset's id.
  void add(const std::string& path);

  std::string toJson() const;

  // TEXT, IMAGE, SOUND, MUSIC or FONT, from the folder and extension.
  static std::string typeOf(const std::string& path);

 private:
  std::set<std::string> paths_;
};

}  // namespace assetgen
