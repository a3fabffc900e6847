/*
 * Turns movie clip symbols into clips. A symbol's atlas is its own id paired with its
 * "description" asset id. prepare only queues that atlas on the shared shelf, while getMovieClip
 * takes it from the shelf and gathers numbered frame tiles.
 */
#include "core/ClipLibrary.h"

#include <optional>
#include <vector>

#include "core/AtlasShelf.h"
#include "platform/window/Assets.h"

namespace tavrin::core {

namespace {

// The atlas of a clip symbol, or nothing when the library has no such clip.
std::optional<AtlasId> clipAtlas(const std::string& id) {
  const nlohmann::json* symbol = fl::Assets::getSymbol(id);
  // Only symbols with "type" equal to "movieclip" and a string "description" count as clips;
  // anything else gives no atlas.
  if (symbol == nullptr || symbol->find("type") == symbol->end() ||
      symbol->at("type") != "movieclip") {
    return std::nullopt;
  }
  const auto atlas = symbol->find("description");
  if (atlas == symbol->end() || !atlas->is_string()) return std::nullopt;
  return AtlasId{id, atlas->get<std::string>()};
}

}  // namespace

void ClipLibrary::prepare(const std::string& id) {
  if (const auto atlas = clipAtlas(id)) AtlasShelf::shared().prepare(*atlas);
}

std::shared_ptr<fl::MovieClip> ClipLibrary::getMovieClip(const std::string& id) {
  const auto atlas = clipAtlas(id);
  if (!atlas) return nullptr;
  // take hands back a shelved read or reads the atlas now, and damage throws to this caller.
  const auto tiles = AtlasShelf::shared().take(*atlas);
  // With "lib:help4_cursor" the base is "help4_cursor". An id with no colon keeps its whole text,
  // since npos + 1 wraps to 0.
  const std::string base = id.substr(id.find(':') + 1);
  std::vector<std::shared_ptr<fl::BitmapData>> frames;
  while (auto frame = tiles->get(base + std::to_string(frames.size()))) frames.push_back(frame);
  if (frames.empty()) return nullptr;
  return std::make_shared<fl::MovieClip>(std::move(frames));
}

}  // namespace tavrin::core
