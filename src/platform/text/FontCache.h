#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include <SDL_ttf.h>

namespace fl {

// Opened font files, one handle per file, pixel size and weight, shared by every text that
// draws with them and kept for the whole run: opening a face is far dearer than drawing with it.
// Each file is read once and its faces opened from memory: a face opened from its file would hold
// a descriptor for the whole run, one for each size.
class FontCache {
 public:
  // Far above any font of a few scripts.
  static constexpr std::size_t MAX_FILE_BYTES = 16 << 20;

  static FontCache& shared();
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // The font at `path`, `pixelSize` pixels to the em, with bold synthesised when asked; null
  // when the file is not a readable font (said once on stderr, not retried). Throws
  // fl::DamagedInstallation when no descriptor is left to read the file.
  TTF_Font* get(const std::string& path, int pixelSize, bool bold);

 private:
  FontCache() = default;
  bool ready();
  // The bytes of the file at `path`, read on the first call; null when it cannot be read.
  const std::string* bytesOf(const std::string& path);
  void reportOnce(const std::string& path, const std::string& problem);

  using Key = std::tuple<std::string, int, bool>;
  std::map<Key, TTF_Font*> fonts_;
  // Outlive every face opened from them.
  std::map<std::string, std::string> files_;
  std::set<std::string> reported_;
};

}  // namespace fl
