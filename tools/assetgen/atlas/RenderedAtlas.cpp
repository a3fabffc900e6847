#include "atlas/RenderedAtlas.h"

namespace assetgen {

const RenderedTile* RenderedAtlas::find(const std::string& name) const {
  for (const auto& tile : tiles) {
    if (tile.name == name) return &tile;
  }
  return nullptr;
}

RenderedAtlas renderAtlas(const Atlas& atlas) {
  RenderedAtlas result;
  result.atlas = &atlas;
  std::vector<ShelfPacker::Size> sizes;
  for (const auto& tile : atlas.tiles()) {
    SurfacePtr picture = makeSurface(tile.width, tile.height);
    {
      ContextPtr cr = makeContext(picture);
      tile.paint(cr.get(), tile.width, tile.height);
    }
    cairo_surface_flush(picture.get());
    result.tiles.push_back({tile.name, picture, {}});
    sizes.push_back({tile.width, tile.height});
  }

  const Packing packing = ShelfPacker().pack(sizes);
  result.sheet = makeSurface(packing.width, packing.height);
  ContextPtr cr = makeContext(result.sheet);
  for (std::size_t i = 0; i < result.tiles.size(); ++i) {
    auto& tile = result.tiles[i];
    tile.place = packing.places[i];
    cairo_set_source_surface(cr.get(), tile.picture.get(), tile.place.x, tile.place.y);
    cairo_rectangle(cr.get(), tile.place.x, tile.place.y,
                    cairo_image_surface_get_width(tile.picture.get()),
                    cairo_image_surface_get_height(tile.picture.get()));
    cairo_fill(cr.get());
  }
  cairo_surface_flush(result.sheet.get());
  return result;
}

}  // namespace assetgen
