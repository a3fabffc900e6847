#include "core/TileMan.h"

#include <unistd.h>
#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Assets.h"
#include "platform/PngRows.h"
#include "platform/RegularFile.h"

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

// Makes the tiles once the picture's size is known, then hands each row, as it comes, to the
// tiles it crosses.
class TileRows : public fl::PictureBands {
 public:
  TileRows(const std::string& description, const std::string& xmlId,
           std::unordered_map<std::string, std::shared_ptr<fl::BitmapData>>& tiles)
      : description_(description), xmlId_(xmlId), tiles_(tiles) {}

  void begin(int width, int height) override {
    width_ = width;
    for (const auto& [name, area] : describedPieces(description_, width, height, xmlId_)) {
      auto tile = std::make_shared<fl::BitmapData>(int(area.width), int(area.height), true, 0);
      // Kept here too: a later tile of the same name replaces this one in the list, not in the
      // rows.
      crossings_.emplace_back(area, tile);
      tiles_[name] = std::move(tile);
    }
  }

  void band(int top, int rows, const std::uint32_t* argb) override {
    for (int y = top; y < top + rows; ++y, argb += width_) {
      for (const auto& [area, tile] : crossings_) {
        const int tileTop = int(area.y);
        if (y < tileTop || y >= tileTop + int(area.height)) continue;
        tile->setPixels(0, y - tileTop, argb + int(area.x), int(area.width));
      }
    }
  }

 private:
  const std::string& description_;
  const std::string& xmlId_;
  std::unordered_map<std::string, std::shared_ptr<fl::BitmapData>>& tiles_;
  std::vector<std::pair<fl::Rectangle, std::shared_ptr<fl::BitmapData>>> crossings_;
  int width_ = 0;
};

}  // namespace

TileMan::TileMan(const std::string& imageId, const std::string& xmlId) {
  const auto description = fl::Assets::getText(xmlId);
  if (!description) return;
  if (cutWhileDecoding(imageId, *description, xmlId)) return;
  // Not cached: once its tiles are cut the atlas is never drawn, and it is the largest picture.
  const auto atlas = fl::Assets::getBitmapData(imageId, false);
  if (!atlas) {
    std::cerr << "vestrel: atlas " << xmlId << " has no picture (" << imageId << ")\n";
    return;
  }
  // The whole picture as one band.
  TileRows rows(*description, xmlId, _tiles);
  rows.begin(atlas->width(), atlas->height());
  rows.band(0, atlas->height(), atlas->pixels());
}

bool TileMan::cutWhileDecoding(const std::string& imageId, const std::string& description,
                               const std::string& xmlId) {
  const auto path = fl::Assets::getPath(imageId);
  if (!path) return false;
  const auto file = fl::RegularFile::open(*path, fl::BitmapData::MAX_FILE_BYTES);
  if (file.status != fl::RegularFile::Status::Read) return false;
  TileRows rows(description, xmlId, _tiles);
  const bool cut = fl::PngRows::read(file.fd, fl::BitmapData::MAX_FILE_BYTES,
                                     int(fl::BitmapData::MAX_SIDE), rows);
  ::close(file.fd);
  if (cut) return true;
  // A picture that is no PNG, a kind of PNG read only whole (interlaced), or a damaged one: the
  // full decoder says which.
  _tiles.clear();
  return false;
}

bool TileMan::exists(const std::string& name) const { return _tiles.count(name) != 0; }

std::shared_ptr<fl::BitmapData> TileMan::get(const std::string& name) const {
  const auto found = _tiles.find(name);
  return found == _tiles.end() ? nullptr : found->second;
}

}  // namespace tavrin::core
