/*
 * Turns an Atlas into pictures. Each tile is drawn onto its own surface and, if sharing is on,
 * compared with earlier tiles pixel for pixel; only distinct pictures are packed and copied into
 * one sheet. Every RenderedTile keeps its own surface and its place in the sheet, so tiles that
 * share a picture share a place.
 */
#include "atlas/RenderedAtlas.h"

#include <cstring>

namespace assetgen {

const RenderedTile* RenderedAtlas::find(const std::string& name) const {
  for (const auto& tile : tiles) {
    if (tile.name == name) return &tile;
  }
  return nullptr;
}

namespace {

// Pictures match only when width, height and stride agree and every byte of data is equal. Both
// surfaces must be flushed first.
bool samePicture(const SurfacePtr& a, const SurfacePtr& b) {
  cairo_surface_t* p = a.get();
  cairo_surface_t* q = b.get();
  const int height = cairo_image_surface_get_height(p);
  if (cairo_image_surface_get_width(p) != cairo_image_surface_get_width(q) ||
      height != cairo_image_surface_get_height(q) ||
      cairo_image_surface_get_stride(p) != cairo_image_surface_get_stride(q)) {
    return false;
  }
  const auto bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(p)) *
                     static_cast<std::size_t>(height);
  return std::memcmp(cairo_image_surface_get_data(p), cairo_image_surface_get_data(q), bytes) == 0;
}

// The index of an earlier tile with the same picture, or the tile's own index.
std::size_t firstAlike(const std::vector<RenderedTile>& tiles, std::size_t index) {
  // The first match wins, so a copy always points at the earliest tile with its picture, and that
  // tile is its own source.
  for (std::size_t i = 0; i < index; ++i) {
    if (samePicture(tiles[i].picture, tiles[index].picture)) return i;
  }
  return index;
}

}  // namespace

RenderedAtlas renderAtlas(const Atlas& atlas) {
  RenderedAtlas result;
  result.atlas = &atlas;
  for (const auto& tile : atlas.tiles()) {
    SurfacePtr picture = makeSurface(tile.width, tile.height);
    {
      ContextPtr cr = makeContext(picture);
      // The context is dropped in this block, before the flush, so drawing is finished when the
      // pixels are read.
      tile.paint(cr.get(), tile.width, tile.height);
    }
    cairo_surface_flush(picture.get());
    result.tiles.push_back({tile.name, picture, {}});
  }

  // Which tile each tile takes its place from: itself, or an earlier one with the same picture.
  std::vector<std::size_t> source(result.tiles.size());
  std::vector<std::size_t> packedIndex(result.tiles.size());
  std::vector<ShelfPacker::Size> sizes;
  for (std::size_t i = 0; i < result.tiles.size(); ++i) {
    source[i] = atlas.sharesIdenticalTiles() ? firstAlike(result.tiles, i) : i;
    if (source[i] != i) continue;
    // Only source tiles get a packed index. Copies reach it through source[i], which names an
    // earlier, filled entry.
    packedIndex[i] = sizes.size();
    sizes.push_back({cairo_image_surface_get_width(result.tiles[i].picture.get()),
                     cairo_image_surface_get_height(result.tiles[i].picture.get())});
  }

  const Packing packing = ShelfPacker().pack(sizes);
  result.sheet = makeSurface(packing.width, packing.height);
  ContextPtr cr = makeContext(result.sheet);
  for (std::size_t i = 0; i < result.tiles.size(); ++i) {
    auto& tile = result.tiles[i];
    // A copy takes its source's place but isn't painted again.
    tile.place = packing.places[packedIndex[source[i]]];
    if (source[i] != i) continue;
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
