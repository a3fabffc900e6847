// The store reader against any file: whatever is in vestrel.json, the game starts, writes a
// store that reads back whole, and keeps nothing but its store and the copies set aside.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "game/store/Save.h"
#include "platform/files/PackageInfo.h"

namespace {

namespace fs = std::filesystem;

// Made once for the whole run, as a static in the target: a fresh temporary folder becomes
// XDG_DATA_HOME, and folder_ is where the test expects the game's store and any copies it sets
// aside.
class FuzzHome {
 public:
  FuzzHome() {
    std::string dir = (fs::temp_directory_path() / "vestrel-fuzz-XXXXXX").string();
    // mkdtemp fills in the XXXXXX inside the string's own buffer. On failure it returns null,
    // root_ stays empty and the check below aborts.
    root_ = ::mkdtemp(dir.data()) ? dir : "";
    fuzzing::check(!root_.empty(), "a temporary data home");
    ::setenv("XDG_DATA_HOME", root_.c_str(), 1);
    fl::PackageInfo::setPackage("Tavrin Games", "Vestrel", "com.tavrin.Vestrel", "1.0.22");
    folder_ = fs::path(root_) / "Tavrin Games" / "Vestrel";
  }
  ~FuzzHome() {
    std::error_code ignored;
    // The error_code overload keeps removal from throwing while the static is destroyed at exit.
    fs::remove_all(root_, ignored);
  }
  const fs::path& folder() const { return folder_; }
  fs::path store() const { return folder_ / "vestrel.json"; }

  // Each input must start from an empty folder. Otherwise copies set aside by an earlier input
  // would fail the listing check on this one.
  void fresh() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
    fs::create_directories(folder_);
  }

 private:
  std::string root_;
  fs::path folder_;
};

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzHome home;
  home.fresh();
  // The temporary stream is closed at the end of this statement, so the bytes are on disk before
  // the game reads them.
  std::ofstream(home.store(), std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  // The second Save reads the store the first one wrote. Equal bytes from both writes mean that
  // store read back without losing anything.
  tavrin::game::Save::create()->save();
  const std::string first = readAll(home.store());
  tavrin::game::Save::create()->save();
  const std::string second = readAll(home.store());

  fuzzing::check(!first.empty(), "a store is written");
  fuzzing::check(first == second, "what was written reads back whole");
  int files = 0;
  for (const auto& entry : fs::directory_iterator(home.folder())) {
    const std::string name = entry.path().filename().string();
    fuzzing::check(name == "vestrel.json" || name == "vestrel.json.corrupt-1",
                   "nothing but the store and one copy set aside");
    ++files;
  }
  fuzzing::check(files <= 2, "at most one copy set aside");
  return 0;
}
