// The atlas reader against any description: every tile it cuts lies inside the atlas picture.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/TileMan.h"
#include "fuzz/FuzzCheck.h"
#include "platform/files/DamagedInstallation.h"
#include "platform/window/Assets.h"

namespace {

namespace fs = std::filesystem;

// The atlas picture's size, which bounds every tile the reader cuts from it.
constexpr int kWidth = 64;
constexpr int kHeight = 48;

// An asset folder with one atlas picture; the description is written anew for every input.
class FuzzAssets {
 public:
  // Builds, once, a folder the asset code can read. It holds a blank 64 x 48 PNG under img, an
  // image library naming it atlas_png, and a manifest listing atlas.xml as text. Only atlas.xml
  // changes between inputs.
  FuzzAssets() {
    std::string dir = (fs::temp_directory_path() / "vestrel-fuzz-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so dir holds the folder's unique name afterwards.
    fuzzing::check(::mkdtemp(dir.data()) != nullptr, "a temporary asset folder");
    root_ = dir;
    fs::create_directories(root_ / "img");
    fs::create_directories(root_ / "libraries");
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    IMG_SavePNG(picture, (root_ / "img/atlas.png").c_str());
    SDL_FreeSurface(picture);
    const nlohmann::json library = {
        {"symbols", {{"atlas_png", {{"type", "image"}, {"path", "img/atlas.png"}}}}}};
    std::ofstream(root_ / "libraries/img.json") << library.dump();
    const nlohmann::json manifest = {
        {"assets", {{{"id", "atlas.xml"}, {"path", "atlas.xml"}, {"type", "TEXT"}}}}};
    std::ofstream(root_ / "manifest") << manifest.dump();
    fl::Assets::initialize(root_.string());
    fuzzing::check(fl::Assets::loadLibrary("img", {}), "the image library is read");
  }
  ~FuzzAssets() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  void describe(const std::uint8_t* data, std::size_t size) const {
    // The input is written as raw bytes and replaces the previous description entirely.
    std::ofstream(root_ / "atlas.xml", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }

 private:
  fs::path root_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Static, so the folder is made once for the whole run and removed when the program exits.
  static FuzzAssets assets;
  assets.describe(data, size);
  // optional lets the reader be built inside the try block while its tiles are checked after it.
  std::optional<tavrin::core::TileMan> atlas;
  try {
    atlas.emplace("img:atlas_png", "atlas.xml");
  } catch (const fl::DamagedInstallation&) {
    return 0;  // not XML: the game ends naming the file
  }
  // Each tile must have pixels and measure from 1 up to the picture's 64 by 48, whatever the
  // description asked for.
  for (const auto& [name, tile] : atlas->tiles()) {
    fuzzing::check(tile != nullptr, "every tile has pixels");
    fuzzing::check(tile->width() >= 1 && tile->width() <= kWidth, "a tile as wide as its picture");
    fuzzing::check(tile->height() >= 1 && tile->height() <= kHeight,
                   "a tile as high as its picture");
  }
  return 0;
}
