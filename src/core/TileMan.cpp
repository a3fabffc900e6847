#include "core/TileMan.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "core/AtlasDescription.h"
#include "platform/files/DamagedInstallation.h"
#include "platform/files/InstalledFile.h"
#include "platform/files/PictureDecoder.h"
#include "platform/pixels/PackedPixels.h"
#include "platform/window/Assets.h"

namespace tavrin::core {
namespace {

// Packs each tile's rows as they come (a tile never exists unpacked), then makes the tiles once
// the picture is read.
class TileRows : public fl::PictureBands {
 public:
  explicit TileRows(const AtlasDescription& description) : description_(description) {}

  void begin(int width, int height) override {
    width_ = width;
    for (const auto& [name, area] : description_.pieces(width, height)) {
      named_.emplace_back(name, pieceOf(area));
    }
  }

  void band(int top, int rows, const std::uint32_t* argb) override {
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

  // Every tile by name; names of one rectangle share its bitmap.
  void makeTiles(std::unordered_map<std::string, std::shared_ptr<fl::BitmapData>>& tiles) {
    std::vector<std::shared_ptr<fl::BitmapData>> made;
    made.reserve(pieces_.size());
    for (const auto& store : stores_) store->finish();
    for (auto& [area, pixels] : pieces_) {
      made.push_back(fl::BitmapData::fromPacked(std::move(pixels)));
    }
    // A later tile of the same name replaces an earlier one.
    for (const auto& [name, piece] : named_) tiles[name] = made[piece];
  }

 private:
  // Names with the same rectangle share one piece: an animation repeats a frame under several
  // names, and each copy would cost the whole frame again.
  std::size_t pieceOf(const fl::Rectangle& area) {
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

  const AtlasDescription& description_;
  std::vector<std::pair<fl::Rectangle, fl::PackedPixels>> pieces_;
  // Where each piece keeps its rows.
  std::vector<std::shared_ptr<fl::PixelStore>> stores_;
  // Of each piece, the last one before it of the same size.
  std::vector<std::optional<std::size_t>> earlierOfSize_;
  std::vector<std::pair<std::string, std::size_t>> named_;
  int width_ = 0;
};

}  // namespace

TileMan::TileMan(const std::string& imageId, const std::string& xmlId) {
  // An atlas without its description or picture: the installation is damaged, and the screens
  // it serves would show nothing.
  const auto xmlPath = fl::Assets::getPath(xmlId);
  if (!xmlPath) throw fl::DamagedInstallation("atlas description " + xmlId, "is missing");
  const AtlasDescription description = AtlasDescription::read(*xmlPath);
  const auto path = fl::Assets::getPath(imageId);
  if (!path) {
    throw fl::DamagedInstallation("picture " + imageId, "is missing (the atlas " + xmlId + ")");
  }
  TileRows rows(description);
  std::string why;
  if (!fl::PictureDecoder::decodeFile(*path, fl::BitmapData::MAX_FILE_BYTES, fl::DecodeLimits{},
                                      rows, &why)) {
    fl::InstalledFile::damaged(*path, why);
  }
  rows.makeTiles(tiles_);
}

bool TileMan::exists(const std::string& name) const { return tiles_.count(name) != 0; }

std::shared_ptr<fl::BitmapData> TileMan::get(const std::string& name) const {
  const auto found = tiles_.find(name);
  return found == tiles_.end() ? nullptr : found->second;
}

}  // namespace tavrin::core
