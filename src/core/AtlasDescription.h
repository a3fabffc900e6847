#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "platform/display/Rectangle.h"

namespace tavrin::core {

// An atlas description: the named rectangles ("SubTexture" with name, x, y, width, height) of
// one picture. Names are cut at their first dot ("ball.png" is "ball"; one without a dot is "").
class AtlasDescription {
 public:
  struct Piece {
    std::string name;
    fl::Rectangle area;
  };

  // The description read from `path`; throws fl::DamagedInstallation, naming the file, when it
  // cannot be read or is not XML.
  static AtlasDescription read(const std::string& path);

  // The rectangles that lie inside a picture of the size given, in whole pixels (numbers are
  // truncated); the others are said on stderr.
  std::vector<Piece> pieces(int pictureWidth, int pictureHeight) const;

 private:
  explicit AtlasDescription(std::string path) : path_(std::move(path)) {}

  std::string path_;
  pugi::xml_document document_;
};

}  // namespace tavrin::core
