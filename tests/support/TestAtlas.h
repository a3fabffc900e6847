/*
 * Builds a one-row atlas for tests. Each tile is placed to the right of the one before, starting
 * at x = 0, so the picture is as wide as all tiles together and as tall as the tallest. For
 * example, tiles 30x10 and 20x40 get x offsets 0 and 30 and a 50x40 picture. The returned manager
 * reads the symbol "img:test_png" and the description "xml/test.xml" that this writes.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/TileMan.h"
#include "support/TempAssets.h"

namespace testing_support {

// An atlas of plain tiles, each of the given size, for tests of items that show tiles.
struct TileSpec {
  std::string name;
  int width;
  int height;
};

inline std::shared_ptr<tavrin::core::TileMan> makeAtlas(TempAssets& assets,
                                                        const std::vector<TileSpec>& tiles) {
  std::string xml = "<TextureAtlas>";
  // The height starts at 1 and the width is raised to at least 1, so an empty tile list still
  // gives a 1x1 picture.
  int x = 0, tallest = 1;
  for (const auto& t : tiles) {
    xml += "<SubTexture name=\"" + t.name + ".png\" x=\"" + std::to_string(x) +
           "\" y=\"0\" width=\"" + std::to_string(t.width) + "\" height=\"" +
           std::to_string(t.height) + "\"/>";
    x += t.width;
    tallest = std::max(tallest, t.height);
  }
  xml += "</TextureAtlas>";
  assets.picture("img/test.png", std::max(x, 1), tallest,
                 [](int px, int) { return 0xFF000000u | std::uint32_t(px); });
  assets.library("img", {{"test_png", "img/test.png"}});
  assets.text("xml/test.xml", xml);
  // open writes the manifest from what text listed, so it must come after every write; loadLibrary
  // needs the opened folder.
  assets.open();
  fl::Assets::loadLibrary("img", {});
  return std::make_shared<tavrin::core::TileMan>("img:test_png", "xml/test.xml");
}

}  // namespace testing_support
