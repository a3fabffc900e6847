#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace fl {

// A named record kept between runs: one JSON file in the user's data folder.
class SharedObject {
 public:
  // Opens the object called name (a plain file name), reading what was stored last. A stored file
  // that cannot be read or parsed is moved aside and the object starts empty. Null when the data
  // folder cannot be had. Every call reads the file anew.
  static std::shared_ptr<SharedObject> getLocal(const std::string& name);

  SharedObject(const SharedObject&) = delete;
  SharedObject& operator=(const SharedObject&) = delete;

  // The stored record; always an object.
  nlohmann::json& data() { return data_; }

  // Writes the record so that the file holds either the old or the new record whole, whatever
  // happens meanwhile. False (with a message on stderr) when it could not be written.
  bool flush();

 private:
  explicit SharedObject(std::string folder, std::string name);

  void read();
  void moveAside(const std::string& reason);
  std::string path() const;

  std::string folder_;
  std::string name_;
  nlohmann::json data_ = nlohmann::json::object();
};

}  // namespace fl
