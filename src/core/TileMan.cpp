#include "core/TileMan.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "platform/Assets.h"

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
                                           std::optional<double> height,
                                           const fl::BitmapData& picture) {
  if (!x || !y || !width || !height) return std::nullopt;
  const auto fits = [](double start, double size, int limit) {
    return start >= 0 && size >= 1 && start < limit && size <= limit &&
           std::trunc(start) + std::trunc(size) <= limit;
  };
  if (!fits(*x, *width, picture.width()) || !fits(*y, *height, picture.height())) {
    return std::nullopt;
  }
  return fl::Rectangle{std::trunc(*x), std::trunc(*y), std::trunc(*width), std::trunc(*height)};
}

}  // namespace

TileMan::TileMan(const std::string& imageId, const std::string& xmlId) {
  // Not cached: once its tiles are cut the atlas is never drawn, and it is the largest picture.
  const auto atlas = fl::Assets::getBitmapData(imageId, false);
  const auto description = fl::Assets::getText(xmlId);
  if (!description) return;
  if (!atlas) {
    std::cerr << "vestrel: atlas " << xmlId << " has no picture (" << imageId << ")\n";
    return;
  }
  cut(*atlas, *description, xmlId);
}

void TileMan::cut(const fl::BitmapData& atlas, const std::string& description,
                  const std::string& xmlId) {
  pugi::xml_document document;
  if (!document.load_string(description.c_str())) {
    std::cerr << "vestrel: atlas description " << xmlId << " is not readable\n";
    return;
  }
  const pugi::xml_node root = document.document_element();
  for (const pugi::xml_node& node : root.children("SubTexture")) {
    const std::string fullName = node.attribute("name").value();
    const auto x = leadingNumber(node.attribute("x"));
    const auto y = leadingNumber(node.attribute("y"));
    const auto width = leadingNumber(node.attribute("width"));
    const auto height = leadingNumber(node.attribute("height"));
    const auto area = insidePicture(x, y, width, height, atlas);
    if (!area) {
      std::cerr << "vestrel: atlas " << xmlId << ": tile '" << fullName
                << "' has no rectangle inside its picture\n";
      continue;
    }
    const auto dot = fullName.find('.');
    const std::string name = dot == std::string::npos ? std::string() : fullName.substr(0, dot);
    auto tile = std::make_shared<fl::BitmapData>(int(area->width), int(area->height), true, 0);
    tile->copyPixels(atlas, *area, {0, 0});
    _tiles[name] = std::move(tile);
  }
}

bool TileMan::exists(const std::string& name) const { return _tiles.count(name) != 0; }

std::shared_ptr<fl::BitmapData> TileMan::get(const std::string& name) const {
  const auto found = _tiles.find(name);
  return found == _tiles.end() ? nullptr : found->second;
}

}  // namespace tavrin::core
