#include "platform/text/Font.h"

#include <SDL_ttf.h>

#include <map>

#include "platform/text/FontCache.h"

namespace fl {
namespace {

std::map<std::string, std::shared_ptr<Font>>& registered() {
  static std::map<std::string, std::shared_ptr<Font>> fonts;
  return fonts;
}

// Any size will do to read the face's names; this one is opened once and kept like the others.
constexpr int kProbeSize = 12;

}  // namespace

std::shared_ptr<Font> Font::fromFile(const std::string& path) {
  TTF_Font* face = FontCache::shared().get(path, kProbeSize, false);
  if (face == nullptr) return nullptr;
  const char* family = TTF_FontFaceFamilyName(face);
  auto font = std::make_shared<Font>(family != nullptr ? family : path, path);
  registered()[font->fontName()] = font;
  return font;
}

std::shared_ptr<Font> Font::byName(const std::string& name) {
  const auto found = registered().find(name);
  return found == registered().end() ? nullptr : found->second;
}

}  // namespace fl
