/*
 * Reads each font file into memory once and opens TrueType handles from those bytes, keyed by
 * path, size and bold. Failures are kept as null entries, so a bad key is never opened again, and
 * reportOnce tells stderr once per path. SDL_ttf is started lazily on the first lookup.
 */
#include "platform/text/FontCache.h"

#include <SDL_ttf.h>

#include <iostream>
#include <utility>

#include "platform/files/InstalledFile.h"
#include "platform/files/RegularFile.h"

namespace fl {

FontCache& FontCache::shared() {
  static FontCache cache;
  return cache;
}

// Entries can be null after a failed open. files_ is destroyed only after this body, so the bytes
// outlive every close.
FontCache::~FontCache() {
  for (auto& [key, font] : fonts_) {
    if (font != nullptr) TTF_CloseFont(font);
  }
}

bool FontCache::ready() {
  if (TTF_WasInit() > 0) return true;
  if (TTF_Init() == 0) return true;
  // A failed start is reported once through the same set as file problems.
  if (reported_.insert("").second)
    std::cerr << "vestrel: no text can be drawn: " << TTF_GetError() << "\n";
  return false;
}

TTF_Font* FontCache::get(const std::string& path, int pixelSize, bool bold) {
  // A non-positive size returns null without adding an entry.
  if (pixelSize <= 0 || !ready()) return nullptr;
  const Key key{path, pixelSize, bold};
  if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second;
  const std::string* bytes = bytesOf(path);
  TTF_Font* font = nullptr;
  if (bytes != nullptr) {
    font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1, pixelSize);
    if (font == nullptr) reportOnce(path, TTF_GetError());
  }
  if (font != nullptr && bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  // Null is stored too, so the same failing key returns at once next time.
  fonts_.emplace(key, font);
  return font;
}

const std::string* FontCache::bytesOf(const std::string& path) {
  if (const auto found = files_.find(path); found != files_.end()) return &found->second;
  RegularFile::Contents file = RegularFile::read(path, MAX_FILE_BYTES);
  InstalledFile::requireDescriptors(file, path);
  if (file.status != RegularFile::Status::READ) {
    reportOnce(path, RegularFile::describe(file, MAX_FILE_BYTES));
    return nullptr;
  }
  // A std::map node never moves, so this pointer stays valid for the faces that read from it.
  return &files_.emplace(path, std::move(file.text)).first->second;
}

void FontCache::reportOnce(const std::string& path, const std::string& problem) {
  if (reported_.insert(path).second) {
    std::cerr << "vestrel: cannot read the font '" << path << "': " << problem << "\n";
  }
}

}  // namespace fl
