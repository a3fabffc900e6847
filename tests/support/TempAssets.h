#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/window/Assets.h"
#include "support/TempFolder.h"

namespace testing_support {

// A throw-away asset folder: files are written, listed in its manifest, and the asset system
// reads from it. Removed (and the asset system reset) when the test ends.
class TempAssets {
 public:
  ~TempAssets() { fl::Assets::reset(); }

  const std::filesystem::path& dir() const { return folder_.path(); }

  void text(const std::string& id, const std::string& content, const std::string& type = "TEXT",
            const std::string& path = "") {
    write(path.empty() ? id : path, content);
    listed_[id] = {path.empty() ? id : path, type};
  }
  // A picture whose pixel (x, y) has the colour paint(x, y), as 0xAARRGGBB; a JPEG when the path
  // ends in ".jpg", else a PNG.
  void picture(const std::string& path, int w, int h,
               const std::function<std::uint32_t(int, int)>& paint) {
    std::filesystem::create_directories((dir() / path).parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<char*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < w; ++x) row[x] = paint(x, y);
    }
    const std::string file = (dir() / path).string();
    if (path.size() > 4 && path.compare(path.size() - 4, 4, ".jpg") == 0) {
      IMG_SaveJPG(s, file.c_str(), 100);
    } else {
      IMG_SavePNG(s, file.c_str());
    }
    SDL_FreeSurface(s);
  }
  // A library description naming pictures as its symbols.
  void library(const std::string& name, const std::map<std::string, std::string>& symbolPaths) {
    nlohmann::json symbols = nlohmann::json::object();
    for (const auto& [symbol, path] : symbolPaths)
      symbols[symbol] = {{"type", "image"}, {"path", path}};
    write("libraries/" + name + ".json",
          nlohmann::json{{"name", name}, {"symbols", symbols}}.dump());
  }
  // A short quiet tone as a WAV file, listed as a SOUND or MUSIC.
  void sound(const std::string& id, const std::string& type = "SOUND", int samples = 2205) {
    std::string wav = "RIFF";
    auto u32 = [&](std::uint32_t v) {
      for (int i = 0; i < 4; ++i) wav += char((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [&](std::uint16_t v) { wav += char(v & 0xFF), wav += char(v >> 8); };
    u32(36 + samples * 2);
    wav += "WAVEfmt ";
    u32(16), u16(1), u16(1), u32(22050), u32(44100), u16(2), u16(16);
    wav += "data";
    u32(samples * 2);
    for (int i = 0; i < samples; ++i) u16(std::uint16_t((i % 50) * 40));
    text(id, wav, type, id + ".wav");  // the mixer picks its decoder by the file's name
  }
  // Writes the manifest and points the asset system here.
  void open() {
    nlohmann::json assets = nlohmann::json::array();
    for (const auto& [id, entry] : listed_) {
      assets.push_back({{"id", id}, {"path", entry.first}, {"type", entry.second}});
    }
    write("manifest", nlohmann::json{{"assets", assets}}.dump());
    fl::Assets::initialize(dir().string());
  }
  void write(const std::string& path, const std::string& content) {
    std::filesystem::create_directories((dir() / path).parent_path());
    std::ofstream(dir() / path, std::ios::binary) << content;
  }

 private:
  TempFolder folder_{"vestrel-assets-"};
  std::map<std::string, std::pair<std::string, std::string>> listed_;  // id -> path, type
};

}  // namespace testing_support
