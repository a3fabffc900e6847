/*
 * Keeps one named JSON record in the data folder between runs. getLocal checks the name, clears
 * the temporaries of killed writers and reads the file. read decides whether an unusable file is
 * moved aside or left alone. flush first saves the original text when keepOriginal asked for it,
 * then replaces the file atomically.
 */
#include "platform/files/SharedObject.h"

#include <iostream>

#include "platform/files/BoundedJson.h"
#include "platform/files/PackageInfo.h"
#include "platform/files/RegularFile.h"

namespace fl {

namespace {

// Only one non-empty component without a slash is accepted, so the file lands directly in the data
// folder.
bool isPlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

SharedObject::SharedObject(StoreFile file) : file_(std::move(file)) {}

std::shared_ptr<SharedObject> SharedObject::getLocal(const std::string& name) {
  if (!isPlainFileName(name)) {
    std::cerr << "Stored data cannot be named \"" << name << "\"; nothing will be kept.\n";
    return nullptr;
  }
  std::string folder = PackageInfo::dataFolder();
  if (folder.empty()) {
    std::cerr << "There is no folder for the program's data; nothing will be kept between runs.\n";
    return nullptr;
  }
  std::shared_ptr<SharedObject> object(new SharedObject(StoreFile(std::move(folder), name)));
  object->file_.removeStaleTemporaries();
  // A false read means the file must stay untouched, so no object is handed out that could flush
  // over it.
  return object->read() ? object : nullptr;
}

bool SharedObject::read() {
  RegularFile::Contents contents = RegularFile::read(file_.path(), MAX_FILE_BYTES);
  switch (contents.status) {
    case RegularFile::Status::MISSING:
      return true;
    // This failure may be passing, such as too many open files, so the file is neither moved nor
    // overwritten.
    case RegularFile::Status::FAILED:
      std::cerr << "Stored data " << file_.path() << " "
                << RegularFile::describe(contents, MAX_FILE_BYTES)
                << "; running on the defaults and leaving the file as it is.\n";
      return false;
    case RegularFile::Status::NOT_REGULAR:
    case RegularFile::Status::TOO_LARGE:
      return moveAside(RegularFile::describe(contents, MAX_FILE_BYTES));
    case RegularFile::Status::READ:
      break;
  }
  std::string why;
  std::optional<nlohmann::json> parsed = BoundedJson::parse(contents.text, MAX_DEPTH, &why);
  if (!parsed) return moveAside(why);
  if (!parsed->is_object()) return moveAside("does not hold a JSON object");
  data_ = std::move(*parsed);
  // The raw text is kept only so that keepOriginal can have it saved aside before a flush replaces
  // it.
  original_ = std::move(contents.text);
  return true;
}

bool SharedObject::moveAside(const std::string& reason) {
  const std::string aside = file_.moveAside();
  if (aside.empty()) {
    std::cerr << "Stored data " << file_.path() << " " << reason
              << " and could not be moved aside; running on the defaults and leaving it as it "
                 "is.\n";
    return false;
  }
  std::cerr << "Stored data " << file_.path() << " " << reason << "; kept it as " << aside
            << " and started afresh.\n";
  return true;
}

void SharedObject::keepOriginal(const std::string& what) {
  if (original_.empty()) return;  // nothing was read, so nothing is lost
  std::cerr << "Stored data " << file_.path() << ": " << what
            << " could not be used; the file as it was will be kept beside it.\n";
  keepOriginal_ = true;
}

std::error_code SharedObject::flush() {
  if (keepOriginal_) {
    std::error_code error;
    // The copy is written first. If it fails, flush stops before replacing, so the original bytes
    // stay in the file.
    const std::string aside = file_.keepCopy(original_, error);
    if (aside.empty()) {
      std::cerr << "Could not save " << file_.path()
                << ": a copy of what it held could not be kept (" << error.message()
                << "); the previous data is unchanged.\n";
      return error;
    }
    std::cerr << "Kept the stored data as it was in " << aside << ".\n";
    keepOriginal_ = false;
    original_.clear();
  }
  // Compact: the file's size stays in proportion to what it holds.
  const std::string text = data_.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  const std::error_code error = file_.writeAtomically(text + "\n");
  if (error) {
    std::cerr << "Could not save " << file_.path() << " (" << error.message()
              << "); the previous data is unchanged.\n";
    return error;
  }
  original_.clear();
  return {};
}

}  // namespace fl
