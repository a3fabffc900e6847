#pragma once

#include <memory>
#include <string>

namespace fl {

// A font file the program carries, known to text formats by its family name.
class Font {
 public:
  // Reads the family name and registers the font under it; null (said once on stderr) when
  // the file is not a readable font.
  static std::shared_ptr<Font> fromFile(const std::string& path);
  // The font registered under `name`, or null.
  static std::shared_ptr<Font> byName(const std::string& name);

  const std::string& fontName() const { return name_; }
  const std::string& path() const { return path_; }

  Font(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {}

 private:
  std::string name_;
  std::string path_;
};

}  // namespace fl
