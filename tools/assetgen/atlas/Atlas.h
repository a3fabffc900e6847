#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace assetgen {

// Draws one tile into a context whose origin is the tile's top-left corner.
using TilePainter = std::function<void(cairo_t* cr, int width, int height)>;

struct TileSpec {
  std::string name;
  int width = 0;
  int height = 0;
  TilePainter paint;
};

// What one atlas holds: its library symbol, where its picture and description go, and its tiles.
class Atlas {
 public:
  // `id` names the picture ("board" -> img1024x600/board.png, symbol "board_png");
  // `descriptionPath` is the XML file relative to the game folder.
  Atlas(std::string id, std::string descriptionPath);

  Atlas& add(std::string name, int width, int height, TilePainter paint);
  // Tiles whose pictures come out the same share one place in the picture (animation frames
  // that hold a pose).
  Atlas& shareIdenticalTiles();

  const std::string& id() const { return id_; }
  std::string symbol() const;
  std::string picturePath() const;
  const std::string& descriptionPath() const { return descriptionPath_; }
  const std::vector<TileSpec>& tiles() const { return tiles_; }
  bool sharesIdenticalTiles() const { return shareIdentical_; }

 private:
  std::string id_;
  std::string descriptionPath_;
  std::vector<TileSpec> tiles_;
  bool shareIdentical_ = false;
};

}  // namespace assetgen
