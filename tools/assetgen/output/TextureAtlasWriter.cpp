/*
 * Writes a rendered atlas's PNG sheet and its XML tile list into the output folder, each only when
 * changed, and returns both paths relative to that folder.
 */
#include "output/TextureAtlasWriter.h"

#include <sstream>

#include "output/OutputFile.h"

namespace assetgen {

std::vector<std::string> TextureAtlasWriter::write(const RenderedAtlas& rendered) const {
  const Atlas& atlas = *rendered.atlas;
  writeIfChanged(outDir_ / atlas.picturePath(), encodePng(rendered.sheet));
  writeIfChanged(outDir_ / atlas.descriptionPath(), describe(rendered));
  return {atlas.picturePath(), atlas.descriptionPath()};
}

std::string TextureAtlasWriter::describe(const RenderedAtlas& rendered) {
  std::ostringstream xml;
  xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  // The picture is named by the atlas id plus ".png", and each SubTexture by its tile name plus
  // ".png".
  xml << "<TextureAtlas imagePath=\"" << rendered.atlas->id() << ".png\">\n";
  for (const auto& tile : rendered.tiles) {
    // The corner comes from the tile's place, and the size from the tile's own picture.
    xml << "  <SubTexture name=\"" << tile.name << ".png\" x=\"" << tile.place.x << "\" y=\""
        << tile.place.y << "\" width=\"" << cairo_image_surface_get_width(tile.picture.get())
        << "\" height=\"" << cairo_image_surface_get_height(tile.picture.get()) << "\"/>\n";
  }
  xml << "</TextureAtlas>\n";
  return xml.str();
}

}  // namespace assetgen
