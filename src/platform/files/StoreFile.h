#pragma once

#include <string>
#include <system_error>

namespace fl {

// The file of one stored record and the files beside it: the temporary file that each write
// goes through, and the copies kept aside of a file that could not be used whole.
class StoreFile {
 public:
  // folder ends with a separator; the file is folder + name + ".json".
  StoreFile(std::string folder, const std::string& name);

  const std::string& path() const { return path_; }

  // Removes the temporary files that writers left behind when they were killed; a file that a
  // running writer still holds is left alone.
  void removeStaleTemporaries() const;
  // Renames the file to a free "<file>.corrupt-N"; the name, or empty when that failed.
  std::string moveAside() const;
  // Writes text to a free "<file>.corrupt-N"; the name, or empty when that failed (error then
  // says why).
  std::string keepCopy(const std::string& text, std::error_code& error) const;
  // Replaces the file's content so that it holds either the old or the new text whole,
  // whatever happens meanwhile; a symbolic link is written through, not replaced. No error when
  // written, else what stood in the way (no space, a read-only folder, no permission).
  std::error_code writeAtomically(const std::string& text) const;

 private:
  std::string freeAsideName() const;
  std::string temporaryPrefix() const;

  std::string folder_;
  std::string path_;
};

}  // namespace fl
