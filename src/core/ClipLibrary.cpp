#include "core/ClipLibrary.h"

#include <vector>

#include "core/TileMan.h"
#include "platform/window/Assets.h"

namespace tavrin::core {

std::shared_ptr<fl::MovieClip> ClipLibrary::getMovieClip(const std::string& id) {
  const nlohmann::json* symbol = fl::Assets::getSymbol(id);
  if (symbol == nullptr || symbol->find("type") == symbol->end() ||
      symbol->at("type") != "movieclip") {
    return nullptr;
  }
  const auto atlas = symbol->find("description");
  if (atlas == symbol->end() || !atlas->is_string()) return nullptr;
  const TileMan tiles(id, atlas->get<std::string>());
  const std::string base = id.substr(id.find(':') + 1);
  std::vector<std::shared_ptr<fl::BitmapData>> frames;
  while (auto frame = tiles.get(base + std::to_string(frames.size()))) frames.push_back(frame);
  if (frames.empty()) return nullptr;
  return std::make_shared<fl::MovieClip>(std::move(frames));
}

}  // namespace tavrin::core
