#include "core/TileMan.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <utility>
#include <vector>

#include "platform/files/DamagedInstallation.h"
#include "platform/files/PictureDecoder.h"
#include "platform/pixels/PackedPixels.h"
#include "platform/window/Assets.h"

namespace tavrin::core {
namespace {

// The leading number of an attribute's text; none when it starts with no number.
std::optional<double> leadingNumber(const pugi::xml_attribute& attribute) {
  if (!attribute) return std::nullopt;
  const char* text = attribute.value();
  char* end = nullptr;
  const double value = std::strtod(text, &end);
  if (end == text || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The tile's rectangle in whole pixels (numbers are truncated), when it lies inside the picture
// and is at least a pixel wide and high; the checks come before any conversion to int.
std::optional<fl::Rectangle> insidePicture(std::optional<double> x, std::optional<double> y,
                                           std::optional<double> width,
                                           std::optional<double> height, int pictureWidth,
                                           int pictureHeight) {
  if (!x || !y || !width || !height) return std::nullopt;
  const auto fits = [](double start, double size, int limit) {
    return start >= 0 && size >= 1 && start < limit && size <= limit &&
           std::trunc(start) + std::trunc(size) <= limit;
  };
  if (!fits(*x, *width, pictureWidth) || !fits(*y, *height, pictureHeight)) {
    return std::nullopt;
  }
  return fl::Rectangle{std::trunc(*x), std::trunc(*y), std::trunc(*width), std::trunc(*height)};
}

// The named rectangles of `description` that lie inside the picture; the others are reported.
std::vector<std::pair<std::string, fl::Rectangle>> describedPieces(const std::string& description,
                                                                   int pictureWidth,
                                                                   int pictureHeight,
                                                                   const std::string& xmlId) {
  std::vector<std::pair<std::string, fl::Rectangle>> pieces;
  pugi::xml_document document;
  if (!document.load_string(description.c_str())) {
    std::cerr << "vestrel: atlas description " << xmlId << " is not readable\n";
    return pieces;
  }
  const pugi::xml_node root = document.document_element();
  for (const pugi::xml_node& node : root.children("SubTexture")) {
    const std::string fullName = node.attribute("name").value();
    const auto area =
        insidePicture(leadingNumber(node.attribute("x")), leadingNumber(node.attribute("y")),
                      leadingNumber(node.attribute("width")),
                      leadingNumber(node.attribute("height")), pictureWidth, pictureHeight);
    if (!area) {
      std::cerr << "vestrel: atlas " << xmlId << ": tile '" << fullName
                << "' has no rectangle inside its picture\n";
      continue;
    }
    const auto dot = fullName.find('.');
    pieces.emplace_back(dot == std::string::npos ? std::string() : fullName.substr(0, dot), *area);
  }
  return pieces;
}

// Packs each tile's rows as they come (a tile never exists unpacked), then makes the tiles once
// the picture is read.
class TileRows : public fl::PictureBands {
 public:
  TileRows(const std::string& description, const std::string& xmlId)
      : description_(description), xmlId_(xmlId) {}

  void begin(int width, int height) override {
    width_ = width;
    for (const auto& [name, area] : describedPieces(description_, width, height, xmlId_)) {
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

  const std::string& description_;
  const std::string& xmlId_;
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
  const auto description = fl::Assets::getText(xmlId);
  if (!description) return;
  // A description without its picture: the installation is damaged, and the screens it serves
  // would show nothing.
  const auto path = fl::Assets::getPath(imageId);
  if (!path) {
    throw fl::DamagedInstallation("picture " + imageId, "is missing (the atlas " + xmlId + ")");
  }
  TileRows rows(*description, xmlId);
  std::string why;
  if (!fl::PictureDecoder::decodeFile(*path, fl::BitmapData::MAX_FILE_BYTES, fl::DecodeLimits{},
                                      rows, &why)) {
    throw fl::DamagedInstallation(
        "file " + std::filesystem::absolute(*path).lexically_normal().string(), why);
  }
  rows.makeTiles(tiles_);
}

bool TileMan::exists(const std::string& name) const { return tiles_.count(name) != 0; }

std::shared_ptr<fl::BitmapData> TileMan::get(const std::string& name) const {
  const auto found = tiles_.find(name);
  return found == tiles_.end() ? nullptr : found->second;
}

}  // namespace tavrin::core
