/*
 * Writes generated files only when their bytes differ from the file on disk, going through a
 * ".part" file renamed into place, and encodes cairo surfaces as PNG into memory.
 */
#include "output/OutputFile.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace assetgen {

namespace {

bool holds(const std::filesystem::path& path, const Bytes& bytes) {
  std::error_code error;
  // Sizes are compared first so that a file of another length is never read; a missing file sets
  // error and counts as different.
  if (std::filesystem::file_size(path, error) != bytes.size() || error) return false;
  std::ifstream in(path, std::ios::binary);
  const Bytes current((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return current == bytes;
}

// cairo's PNG stream callback: each chunk is appended to the Bytes passed as closure, and it
// always reports success.
cairo_status_t appendToBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* bytes = static_cast<Bytes*>(closure);
  bytes->insert(bytes->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

void writeIfChanged(const std::filesystem::path& path, const Bytes& bytes) {
  if (holds(path, bytes)) return;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  // Written beside the target and renamed, so that an interrupted run leaves no half file.
  const std::filesystem::path temporary = path.string() + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + temporary.string());
  }
  // On POSIX the rename replaces an existing target in one step, so readers see either the old
  // file or the new one.
  std::filesystem::rename(temporary, path);
}

void writeIfChanged(const std::filesystem::path& path, const std::string& text) {
  // The string's characters are written as they are, with no line-ending conversion.
  writeIfChanged(path, Bytes(text.begin(), text.end()));
}

Bytes encodePng(const SurfacePtr& surface) {
  Bytes bytes;
  if (cairo_surface_write_to_png_stream(surface.get(), appendToBytes, &bytes) !=
      CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot encode a PNG picture");
  }
  return bytes;
}

}  // namespace assetgen
