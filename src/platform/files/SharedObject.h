#pragma once

#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/files/StoreFile.h"

namespace fl {

// A named record kept between runs: one JSON file in the user's data folder.
class SharedObject {
 public:
  // Larger stored files, and deeper ones, are damaged: no record of the program comes near.
  static constexpr std::size_t MAX_FILE_BYTES = 4 << 20;
  static constexpr int MAX_DEPTH = 16;

  // Opens the object called name (a plain file name), reading what was stored last. A stored
  // file that was read but cannot be used (not a regular file, too large, too deep, not a JSON
  // object) is moved aside and the object starts empty. Null, with a message, when the data
  // folder cannot be had or the file cannot be read now (too many open files, no permission):
  // the file is then left as it is and nothing writes over it. Every call reads the file anew.
  static std::shared_ptr<SharedObject> getLocal(const std::string& name);

  SharedObject(const SharedObject&) = delete;
  SharedObject& operator=(const SharedObject&) = delete;

  // The file the record is kept in.
  const std::string& path() const { return file_.path(); }
  // The stored record; always an object.
  nlohmann::json& data() { return data_; }

  // Says that what was read is not kept whole (what says what is dropped): the file as it was
  // read is kept aside before the next flush writes over it.
  void keepOriginal(const std::string& what);

  // Writes the record so that the file holds either the old or the new record whole, whatever
  // happens meanwhile. No error when written; else what stood in the way, with a message on
  // stderr, and the record stays as it is for the next flush.
  std::error_code flush();

 private:
  explicit SharedObject(StoreFile file);

  // False when the file must be left alone for the rest of the run.
  bool read();
  bool moveAside(const std::string& reason);

  StoreFile file_;
  nlohmann::json data_ = nlohmann::json::object();
  std::string original_;  // the file as read, while it may have to be kept aside
  bool keepOriginal_ = false;
};

}  // namespace fl
