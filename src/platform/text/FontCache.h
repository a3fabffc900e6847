#pragma once

#include <map>
#include <set>
#include <string>
#include <tuple>

#include <SDL_ttf.h>

namespace fl {

// Opened font files, one handle per file, pixel size and weight, shared by every text that
// draws with them and kept for the whole run: opening a face is far dearer than drawing with it.
class FontCache {
 public:
  static FontCache& shared();
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // The font at `path`, `pixelSize` pixels to the em, with bold synthesised when asked; null
  // when the file is not a readable font (said once on stderr, not retried).
  TTF_Font* get(const std::string& path, int pixelSize, bool bold);

 private:
  FontCache() = default;
  bool ready();

  using Key = std::tuple<std::string, int, bool>;
  std::map<Key, TTF_Font*> fonts_;
  std::set<std::string> reported_;
};

}  // namespace fl
