#pragma once

#include <string>

namespace fl {

// Who made the program and what it is called; names the user's data folder.
class PackageInfo {
 public:
  PackageInfo() = delete;

  static void setPackage(std::string company, std::string file, std::string packageName,
                         std::string version);

  static const std::string& company() { return company_; }
  static const std::string& file() { return file_; }
  static const std::string& packageName() { return packageName_; }
  static const std::string& version() { return version_; }

  // The per-user folder for the program's data (see DataFolder); empty without a package.
  static std::string dataFolder();

 private:
  static inline std::string company_;
  static inline std::string file_;
  static inline std::string packageName_;
  static inline std::string version_;
};

}  // namespace fl
