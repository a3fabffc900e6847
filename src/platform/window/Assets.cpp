/*
 * Keeps one process-wide registry that maps asset ids to files under a base directory and
 * "library:symbol" ids to symbol descriptions taken from image libraries. initialize clears the
 * registry and fills the file map from the manifest, and loadLibrary adds symbols to it. The
 * getters look an id up in these maps, checking files before symbols. A failed lookup or read is
 * written to stderr at most once per id, and reset forgets both the maps and the ids already
 * reported.
 */
#include "platform/window/Assets.h"

#include <filesystem>
#include <iostream>
#include <map>
#include <set>

#include "platform/files/BoundedJson.h"
#include "platform/files/InstalledFile.h"
#include "platform/files/RegularFile.h"

namespace fl {
namespace {

// A manifest item: its path relative to the base directory, and its type; getSound treats type
// "MUSIC" as music.
struct Entry {
  std::string path;
  std::string type;
};

struct Registry {
  std::filesystem::path base = ".";
  std::map<std::string, Entry> files;
  std::map<std::string, nlohmann::json> symbols;  // "library:symbol" -> description
  // Ids already reported on stderr; reset empties it, so the same id is reported again after it.
  std::set<std::string> reported;
};

Registry& registry() {
  // A function-local static, so the registry is built on first use.
  static Registry r;
  return r;
}

// Asset descriptions are small; no asset list or library of the game comes near either bound.
constexpr std::size_t kMaxTextBytes = 16 << 20;
constexpr int kMaxJsonDepth = 16;

// Without descriptors no file is read, whether the game could go without it or not.
std::optional<std::string> readFile(const std::filesystem::path& path, std::string* why = nullptr) {
  // Only the READ status yields text; every other status falls through to the failure path.
  RegularFile::Contents file = RegularFile::read(path.string(), kMaxTextBytes);
  if (file.status == RegularFile::Status::READ) return std::move(file.text);
  InstalledFile::requireDescriptors(file, path.string());
  if (why) *why = RegularFile::describe(file, kMaxTextBytes);
  return std::nullopt;
}

// `why` keeps the caller's text when the file reads and parses as an object, which lets
// loadLibrary's "holds no symbols" survive to its own message.
std::optional<nlohmann::json> readJson(const std::filesystem::path& path, std::string& why) {
  const auto text = readFile(path, &why);
  if (!text) return std::nullopt;
  auto parsed = BoundedJson::parse(*text, kMaxJsonDepth, &why);
  // A document that parses but is not an object, such as a top-level array, gets its own reason.
  if (parsed && !parsed->is_object()) why = "is not an object";
  if (!parsed || !parsed->is_object()) return std::nullopt;
  return parsed;
}

// One line on stderr per asset that is missing or unreadable, however often it is asked for.
void reportOnce(const std::string& id, const std::string& problem) {
  // insert reports false for an id already in the set, so a second failure for that id prints
  // nothing, even with a different problem.
  if (registry().reported.insert(id).second) {
    std::cerr << "vestrel: the asset " << id << " " << problem << "\n";
  }
}

// A missing key or one that is not a string both give the fallback: {"id": 5} gives "".
std::string stringOr(const nlohmann::json& object, const char* key,
                     const std::string& fallback = "") {
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

}  // namespace

void Assets::initialize(const std::string& baseDir) {
  // Resetting first means a second initialize also drops libraries loaded earlier and the ids
  // already reported.
  reset();
  Registry& r = registry();
  r.base = baseDir;
  const std::string path = (r.base / "manifest").string();
  std::string why;
  const auto manifest =
      BoundedJson::parse(InstalledFile::read(path, kMaxTextBytes), kMaxJsonDepth, &why);
  if (!manifest) InstalledFile::damaged(path, why);
  const auto list = manifest->find("assets");
  if (list == manifest->end() || !list->is_array()) {
    InstalledFile::damaged(path, "holds no list of assets");
  }
  for (const auto& item : *list) {
    // Items that are not objects, or that have no string "id", are skipped, and a repeated id
    // overwrites the earlier entry. With {"id":"theme.ogg","type":"MUSIC"} the path defaults to
    // "theme.ogg".
    if (!item.is_object()) continue;
    const std::string id = stringOr(item, "id");
    if (!id.empty()) r.files[id] = {stringOr(item, "path", id), stringOr(item, "type")};
  }
}

bool Assets::loadLibrary(const std::string& name, const std::function<void()>& onComplete) {
  Registry& r = registry();
  const std::filesystem::path path = r.base / "libraries" / (name + ".json");
  std::string why = "holds no symbols";
  const auto description = readJson(path, why);
  // The default iterator is never compared, because the check below stops at !description first.
  const auto symbols =
      description ? description->find("symbols") : nlohmann::json::const_iterator{};
  if (!description || symbols == description->end() || !symbols->is_object()) {
    std::cerr << "vestrel: the image library description " << InstalledFile::fullPath(path) << " "
              << why << "; the game stays on its loading picture\n";
    return false;
  }
  for (const auto& [symbol, definition] : symbols->items()) {
    // Definitions that are not objects are dropped. Reloading a library overwrites its symbols and
    // keeps any that the new file lacks.
    if (definition.is_object()) r.symbols[name + ":" + symbol] = definition;
  }
  // The callback runs synchronously, before true is returned.
  if (onComplete) onComplete();
  return true;
}

bool Assets::exists(const std::string& id) {
  // A symbol counts even when it has no "path", so getPath can still come back empty for an id
  // that exists.
  return registry().files.count(id) != 0 || registry().symbols.count(id) != 0;
}

std::optional<std::string> Assets::getPath(const std::string& id) {
  const Registry& r = registry();
  // A file entry wins over a symbol with the same id.
  if (const auto file = r.files.find(id); file != r.files.end())
    return (r.base / file->second.path).string();
  if (const auto symbol = r.symbols.find(id); symbol != r.symbols.end()) {
    // A symbol's "path" is resolved against the base directory, not the libraries directory.
    const std::string path = stringOr(symbol->second, "path");
    if (!path.empty()) return (r.base / path).string();
  }
  return std::nullopt;
}

std::optional<std::string> Assets::getText(const std::string& id) {
  const auto path = getPath(id);
  if (!path) {
    reportOnce(id, "is missing");
    return std::nullopt;
  }
  std::string why;
  auto text = readFile(*path, &why);
  if (!text) reportOnce(id, why);
  return text;
}

std::shared_ptr<Sound> Assets::getSound(const std::string& id) {
  // Only the file map is consulted, so library symbols never yield a sound.
  const auto file = registry().files.find(id);
  if (file == registry().files.end()) {
    reportOnce(id, "is missing");
    return nullptr;
  }
  auto sound =
      Sound::fromFile((registry().base / file->second.path).string(), file->second.type == "MUSIC");
  if (!sound) reportOnce(id, "is not a sound that can be played");
  return sound;
}

const nlohmann::json* Assets::getSymbol(const std::string& id) {
  const auto symbol = registry().symbols.find(id);
  return symbol == registry().symbols.end() ? nullptr : &symbol->second;
}

// Assigning a fresh Registry also puts the base back to ".".
void Assets::reset() { registry() = Registry{}; }

}  // namespace fl
