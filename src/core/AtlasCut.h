#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/AtlasDescription.h"
#include "platform/display/BitmapData.h"
#include "platform/first/PictureBands.h"
#include "platform/pixels/PackedPixels.h"

namespace tavrin::core {

// An atlas's picture decoded into packed pieces, one a rectangle of its description: each tile's
// rows are packed as they come, so the picture never exists whole. Reading touches nothing but the
// cut itself, so it may run on any thread; the bitmaps are made on the main thread.
class AtlasCut : public fl::PictureBands {
 public:
  // Where an atlas's files are installed.
  struct Files {
    std::string picture;
    std::string description;
    bool operator==(const Files&) const = default;
  };
  // The files of an atlas's asset ids; one that is not installed throws fl::DamagedInstallation,
  // naming it. Asks the asset registry, so it runs on the main thread.
  static Files locate(const std::string& imageId, const std::string& xmlId);
  // A description that is not XML or a picture that does not decode throws
  // fl::DamagedInstallation, naming the file.
  static AtlasCut read(const Files& files);

  void begin(int width, int height) override;
  void band(int top, int rows, const std::uint32_t* argb) override;

  // Every tile by name; names of one rectangle share its bitmap. The pieces go into the bitmaps.
  std::unordered_map<std::string, std::shared_ptr<fl::BitmapData>> makeTiles();

 private:
  explicit AtlasCut(AtlasDescription description) : description_(std::move(description)) {}

  // Names with the same rectangle share one piece: an animation repeats a frame under several
  // names, and each copy would cost the whole frame again.
  std::size_t pieceOf(const fl::Rectangle& area);

  AtlasDescription description_;
  std::vector<std::pair<fl::Rectangle, fl::PackedPixels>> pieces_;
  // Where each piece keeps its rows.
  std::vector<std::shared_ptr<fl::PixelStore>> stores_;
  // Of each piece, the last one before it of the same size.
  std::vector<std::optional<std::size_t>> earlierOfSize_;
  std::vector<std::pair<std::string, std::size_t>> named_;
  int width_ = 0;
};

}  // namespace tavrin::core
