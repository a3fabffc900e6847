#include "platform/text/FontCache.h"

#include <SDL_ttf.h>

#include <iostream>

#include "platform/files/SdlFileStream.h"

namespace fl {

FontCache& FontCache::shared() {
  static FontCache cache;
  return cache;
}

FontCache::~FontCache() {
  for (auto& [key, font] : fonts_) {
    if (font != nullptr) TTF_CloseFont(font);
  }
}

bool FontCache::ready() {
  if (TTF_WasInit() > 0) return true;
  if (TTF_Init() == 0) return true;
  if (reported_.insert("").second)
    std::cerr << "vestrel: no text can be drawn: " << TTF_GetError() << "\n";
  return false;
}

TTF_Font* FontCache::get(const std::string& path, int pixelSize, bool bold) {
  if (pixelSize <= 0 || !ready()) return nullptr;
  const Key key{path, pixelSize, bold};
  if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second;
  SDL_RWops* file = SdlFileStream::openForReading(path);
  TTF_Font* font = file != nullptr ? TTF_OpenFontRW(file, 1, pixelSize) : nullptr;
  if (font == nullptr) {
    if (reported_.insert(path).second) {
      std::cerr << "vestrel: cannot read the font '" << path << "': " << TTF_GetError() << "\n";
    }
  } else if (bold) {
    TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  }
  fonts_.emplace(key, font);
  return font;
}

}  // namespace fl
