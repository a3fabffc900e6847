#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/sound/Sound.h"

namespace fl {

// The program's files beside it, found through the asset list ("manifest") and the image
// libraries it loads ("libraries/<name>.json"). Ids are relative paths, or "library:symbol".
// Anything missing or unreadable comes back empty; the asset list itself cannot be.
class Assets {
 public:
  // Reads the asset list in `baseDir`; throws fl::DamagedInstallation, naming it, when it is
  // missing or is not an asset list.
  static void initialize(const std::string& baseDir = ".");
  // Reads an image library's description and calls `onComplete` before returning; without a
  // description the library stays unloaded and `onComplete` is never called.
  static bool loadLibrary(const std::string& name, const std::function<void()>& onComplete);

  static bool exists(const std::string& id);
  // The file behind an id, for readers that open files themselves (fonts, atlas pictures).
  static std::optional<std::string> getPath(const std::string& id);
  static std::optional<std::string> getText(const std::string& id);
  static std::shared_ptr<Sound> getSound(const std::string& id);
  // The description of a library symbol ("library:symbol"), or null.
  static const nlohmann::json* getSymbol(const std::string& id);

  // Forgets everything (tests start afresh).
  static void reset();
};

}  // namespace fl
