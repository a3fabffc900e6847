#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>

namespace assetgen {

// The game's display font for the words on the loading picture. Without a font file it falls back
// to a bold serif face, so that the generator still runs (the build always passes the font).
class TitleFont {
 public:
  explicit TitleFont(const std::filesystem::path& file);
  TitleFont();
  ~TitleFont();
  TitleFont(const TitleFont&) = delete;
  TitleFont& operator=(const TitleFont&) = delete;

  // Makes the font current on `cr` at `size` pixels.
  void use(cairo_t* cr, double size) const;

 private:
  struct FreeTypeFace;
  std::unique_ptr<FreeTypeFace> face_;
};

}  // namespace assetgen
