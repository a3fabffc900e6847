/*
 * Stores the package's names, set once, in process-wide static strings, and derives the data
 * folder from the company and file names.
 */
#include "platform/files/PackageInfo.h"

#include "platform/first/DataFolder.h"

namespace fl {

void PackageInfo::setPackage(std::string company, std::string file, std::string packageName,
                             std::string version) {
  company_ = std::move(company);
  file_ = std::move(file);
  packageName_ = std::move(packageName);
  version_ = std::move(version);
}

std::string PackageInfo::dataFolder() {
  return file_.empty() ? std::string() : DataFolder::make(company_, file_);
}

}  // namespace fl
