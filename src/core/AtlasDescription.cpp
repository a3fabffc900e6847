#include "core/AtlasDescription.h"

#include <cmath>
#include <cstdlib>
#include <iostream>

#include "platform/files/InstalledFile.h"

namespace tavrin::core {
namespace {

// Descriptions are a few KiB; none of the game's comes near this.
constexpr std::size_t kMaxDescriptionBytes = 4 << 20;

// The leading number of an attribute's text; none when it starts with no number.
std::optional<double> leadingNumber(const pugi::xml_attribute& attribute) {
  if (!attribute) return std::nullopt;
  const char* text = attribute.value();
  char* end = nullptr;
  const double value = std::strtod(text, &end);
  if (end == text || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The tile's rectangle in whole pixels, when it lies inside the picture and is at least a pixel
// wide and high; the checks come before any conversion to int.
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

}  // namespace

AtlasDescription AtlasDescription::read(const std::string& path) {
  AtlasDescription description(path);
  const std::string text = fl::InstalledFile::read(path, kMaxDescriptionBytes);
  const pugi::xml_parse_result parsed = description.document_.load_buffer(text.data(), text.size());
  if (!parsed || !description.document_.document_element()) {
    fl::InstalledFile::damaged(
        path, "is not an atlas description (" + std::string(parsed.description()) + ")");
  }
  return description;
}

std::vector<AtlasDescription::Piece> AtlasDescription::pieces(int pictureWidth,
                                                              int pictureHeight) const {
  std::vector<Piece> pieces;
  for (const pugi::xml_node& node : document_.document_element().children("SubTexture")) {
    const std::string fullName = node.attribute("name").value();
    const auto area =
        insidePicture(leadingNumber(node.attribute("x")), leadingNumber(node.attribute("y")),
                      leadingNumber(node.attribute("width")),
                      leadingNumber(node.attribute("height")), pictureWidth, pictureHeight);
    if (!area) {
      std::cerr << "vestrel: atlas " << path_ << ": tile '" << fullName
                << "' has no rectangle inside its picture\n";
      continue;
    }
    const auto dot = fullName.find('.');
    pieces.push_back({dot == std::string::npos ? std::string() : fullName.substr(0, dot), *area});
  }
  return pieces;
}

}  // namespace tavrin::core
