#include "core/AtlasCut.h"

#include "platform/files/DamagedInstallation.h"
#include "platform/files/InstalledFile.h"
#include "platform/files/PictureDecoder.h"
#include "platform/window/Assets.h"

namespace tavrin::core {

AtlasCut::Files AtlasCut::locate(const std::string& imageId, const std::string& xmlId) {
  // An atlas without its description or picture: the installation is damaged, and the screens
  // it serves would show nothing.
  const auto xmlPath = fl::Assets::getPath(xmlId);
  if (!xmlPath) throw fl::DamagedInstallation("atlas description " + xmlId, "is missing");
  const auto path = fl::Assets::getPath(imageId);
  if (!path) {
    throw fl::DamagedInstallation("picture " + imageId, "is missing (the atlas " + xmlId + ")");
  }
  return {*path, *xmlPath};
}

AtlasCut AtlasCut::read(const Files& files) {
  AtlasCut cut(AtlasDescription::read(files.description));
  std::string why;
  if (!fl::PictureDecoder::decodeFile(files.picture, fl::BitmapData::MAX_FILE_BYTES,
                                      fl::DecodeLimits{}, cut, &why)) {
    fl::InstalledFile::damaged(files.picture, why);
  }
  return cut;
}

void AtlasCut::begin(int width, int height) {
  width_ = width;
  for (const auto& [name, area] : description_.pieces(width, height)) {
    named_.emplace_back(name, pieceOf(area));
  }
}

void AtlasCut::band(int top, int rows, const std::uint32_t* argb) {
  for (int y = top; y < top + rows; ++y, argb += width_) {
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
      auto& [area, pixels] = pieces_[i];
      const int tileTop = int(area.y);
      if (y < tileTop || y >= tileTop + int(area.height)) continue;
      if (const auto earlier = earlierOfSize_[i]) {
        pixels.addRowLike(argb + int(area.x), pieces_[*earlier].second);
      } else {
        pixels.addRow(argb + int(area.x));
      }
    }
  }
}

std::unordered_map<std::string, std::shared_ptr<fl::BitmapData>> AtlasCut::makeTiles() {
  std::vector<std::shared_ptr<fl::BitmapData>> made;
  made.reserve(pieces_.size());
  for (const auto& store : stores_) store->finish();
  for (auto& [area, pixels] : pieces_) {
    made.push_back(fl::BitmapData::fromPacked(std::move(pixels)));
  }
  std::unordered_map<std::string, std::shared_ptr<fl::BitmapData>> tiles;
  // A later tile of the same name replaces an earlier one.
  for (const auto& [name, piece] : named_) tiles[name] = made[piece];
  return tiles;
}

std::size_t AtlasCut::pieceOf(const fl::Rectangle& area) {
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    const fl::Rectangle& cut = pieces_[i].first;
    if (cut.x == area.x && cut.y == area.y && cut.width == area.width &&
        cut.height == area.height) {
      return i;
    }
  }
  // The frames of an animation are pictures of one size, one after another.
  std::optional<std::size_t> earlier;
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    const fl::Rectangle& cut = pieces_[i].first;
    if (cut.width == area.width && cut.height == area.height) earlier = i;
  }
  earlierOfSize_.push_back(earlier);
  // An animation's frames keep their rows in one store; any other piece keeps its own, which
  // goes with it (a tile unpacked for good leaves nothing behind).
  stores_.push_back(earlier ? stores_[*earlier] : std::make_shared<fl::PixelStore>());
  pieces_.emplace_back(area, fl::PackedPixels(int(area.width), int(area.height), stores_.back()));
  return pieces_.size() - 1;
}

}  // namespace tavrin::core
