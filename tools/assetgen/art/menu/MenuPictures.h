#pragma once

#include <cairo.h>

#include <filesystem>
#include <optional>

namespace assetgen::art {

// The two menu pictures that carry words: the maker's logo and the game's title. Each reads the
// display font itself, so that tiles can be drawn on several threads.
class MenuPictures {
 public:
  explicit MenuPictures(std::optional<std::filesystem::path> font) : font_(std::move(font)) {}

  void paintLogo(cairo_t* cr, int width, int height) const;
  void paintTitle(cairo_t* cr, int width, int height) const;

 private:
  std::optional<std::filesystem::path> font_;
};

}  // namespace assetgen::art
