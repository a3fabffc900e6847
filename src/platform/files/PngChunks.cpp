/*
 * Checks that a PNG file on disk is whole by walking its chunk headers with positioned reads. It
 * takes the size from IHDR and stops at IEND. RegularFile refuses a non-regular or oversized file
 * first, and why is updated as the walk gets further.
 */
#include "platform/files/PngChunks.h"

#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstring>

#include "platform/files/InstalledFile.h"
#include "platform/files/RegularFile.h"

namespace fl {
namespace {

constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// A chunk's length and type before its data, and its checksum after it.
constexpr std::uint64_t kChunkHead = 8;
constexpr std::uint64_t kChunkFrame = 12;
// The atlases are a few MiB at most; a file larger than this is refused unread.
constexpr std::size_t kMaxPngBytes = 256 << 20;

std::uint32_t bigEndian(const unsigned char* bytes) {
  return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 |
         std::uint32_t(bytes[2]) << 8 | bytes[3];
}

// pread leaves the file offset alone, and a short read counts as failure, so a file cut short ends
// the walk.
bool readAt(int fd, std::uint64_t at, unsigned char* into, std::size_t count) {
  return ::pread(fd, into, count, off_t(at)) == ssize_t(count);
}

}  // namespace

std::optional<PngChunks::Outline> PngChunks::walk(const std::string& path, std::string& why) {
  const RegularFile::Opened file = RegularFile::open(path, kMaxPngBytes);
  if (file.status != RegularFile::Status::READ) {
    const RegularFile::Contents failed{file.status, {}, file.errorCode};
    InstalledFile::requireDescriptors(failed, path);
    why = RegularFile::describe(failed, kMaxPngBytes);
    return std::nullopt;
  }
  std::optional<Outline> outline;
  bool ended = false;
  unsigned char head[kChunkHead + 8];
  why = "is not a PNG picture";
  if (readAt(file.fd, 0, head, kSignature.size()) &&
      std::memcmp(head, kSignature.data(), kSignature.size()) == 0) {
    why = "ends early";
    // The walk goes on only while the whole chunk, 12 framing bytes plus its declared length, lies
    // within the measured size. For example, a 13-byte IHDR at 8 moves at to 33.
    for (std::uint64_t at = kSignature.size(); !ended && readAt(file.fd, at, head, kChunkHead) &&
                                               at + kChunkFrame + bigEndian(head) <= file.size;
         at += kChunkFrame + bigEndian(head)) {
      if (std::memcmp(head + 4, "IHDR", 4) == 0 && bigEndian(head) >= 8 &&
          readAt(file.fd, at + kChunkHead, head + kChunkHead, 8)) {
        outline =
            Outline{long(bigEndian(head + kChunkHead)), long(bigEndian(head + kChunkHead + 4))};
      }
      ended = std::memcmp(head + 4, "IEND", 4) == 0;
    }
  }
  ::close(file.fd);
  if (ended && !outline) why = "has no header";
  // Without IEND the result is nothing even when IHDR was found, and why keeps "ends early" or "is
  // not a PNG picture".
  return ended ? outline : std::nullopt;
}

}  // namespace fl
