#pragma once

#include <map>
#include <string>

namespace assetgen {

// The image library description: each symbol with its kind and the file that holds it.
class LibraryDescription {
 public:
  explicit LibraryDescription(std::string name) : name_(std::move(name)) {}

  void addImage(const std::string& symbol, const std::string& path);
  void addSymbol(const std::string& symbol, const std::string& type, const std::string& path);

  std::string toJson() const;

 private:
  struct Symbol {
    std::string type;
    std::string path;
  };

  std::string name_;
  std::map<std::string, Symbol> symbols_;  // sorted, so the file does not depend on build order
};

}  // namespace assetgen
