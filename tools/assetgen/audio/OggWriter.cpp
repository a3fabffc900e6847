/*
 * Encodes a StereoBuffer as Ogg Vorbis without touching disk. MemoryFile serves libsndfile's
 * virtual I/O callbacks over a byte vector. encode opens a writer on that vector, feeds it
 * interleaved chunks, closes it, and then stamps the serial number. Stamping has to wait until
 * sf_close, because only then have all pages been written out to the vector.
 */
#include "audio/OggWriter.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include "audio/AudioFormat.h"
#include "audio/OggSerial.h"

namespace assetgen::audio {

namespace {

// Frames handed to libsndfile per write. The interleaved scratch buffer holds twice this, one left
// and one right sample per frame.
constexpr std::size_t kChunkFrames = 4096;

// A growable in-memory file for libsndfile's virtual I/O.
struct MemoryFile {
  std::vector<unsigned char> bytes;
  // Seeking may leave position past the end of the bytes. A later write then grows the vector, and
  // resize fills the gap with zeros.
  sf_count_t position = 0;

  static MemoryFile& of(void* user) { return *static_cast<MemoryFile*>(user); }

  static sf_count_t length(void* user) { return static_cast<sf_count_t>(of(user).bytes.size()); }
  // SEEK_SET, or any other whence, counts from byte 0. A result below 0 is clamped to 0.
  static sf_count_t seek(sf_count_t offset, int whence, void* user) {
    MemoryFile& file = of(user);
    const sf_count_t base = whence == SEEK_CUR   ? file.position
                            : whence == SEEK_END ? static_cast<sf_count_t>(file.bytes.size())
                                                 : 0;
    file.position = std::max<sf_count_t>(0, base + offset);
    return file.position;
  }
  static sf_count_t read(void* to, sf_count_t count, void* user) {
    MemoryFile& file = of(user);
    const auto size = static_cast<sf_count_t>(file.bytes.size());
    // A read at or past the end returns 0. With size 100, position 90 and count 32, it copies 10
    // bytes.
    const sf_count_t available = std::clamp<sf_count_t>(size - file.position, 0, count);
    if (available > 0) std::memcpy(to, file.bytes.data() + file.position, available);
    file.position += available;
    return available;
  }
  static sf_count_t write(const void* from, sf_count_t count, void* user) {
    MemoryFile& file = of(user);
    // A write overwrites existing bytes in place and extends the vector only as far as it has to.
    const auto end = static_cast<std::size_t>(file.position + count);
    if (end > file.bytes.size()) file.bytes.resize(end);
    std::memcpy(file.bytes.data() + file.position, from, static_cast<std::size_t>(count));
    file.position += count;
    return count;
  }
  static sf_count_t tell(void* user) { return of(user).position; }
};

}  // namespace

OggWriter::OggWriter(double quality, std::uint32_t serial) : quality_(quality), serial_(serial) {}

std::vector<unsigned char> OggWriter::encode(const StereoBuffer& sound) const {
  MemoryFile file;
  SF_VIRTUAL_IO io{&MemoryFile::length, &MemoryFile::seek, &MemoryFile::read, &MemoryFile::write,
                   &MemoryFile::tell};
  SF_INFO info{};
  info.samplerate = kSampleRate;
  info.channels = 2;
  info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  // The file object is the user pointer passed to every callback, so it must outlive sndfile.
  SNDFILE* sndfile = sf_open_virtual(&io, SFM_WRITE, &info, &file);
  if (sndfile == nullptr) {
    // With a null handle, sf_strerror reports the error left by the failed open.
    throw std::runtime_error(std::string("Ogg Vorbis encoder: ") + sf_strerror(nullptr));
  }
  double quality = quality_;
  // The quality goes through a local copy because sf_command takes a non-const data pointer.
  sf_command(sndfile, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));

  std::vector<float> interleaved(2 * kChunkFrames);
  for (std::size_t start = 0; start < sound.frames(); start += kChunkFrames) {
    // The last chunk may be shorter than kChunkFrames. Only count frames are written, so leftover
    // samples at the end of the scratch buffer are ignored.
    const std::size_t count = std::min(kChunkFrames, sound.frames() - start);
    for (std::size_t i = 0; i < count; ++i) {
      interleaved[2 * i] = sound.left()[start + i];
      interleaved[2 * i + 1] = sound.right()[start + i];
    }
    if (sf_writef_float(sndfile, interleaved.data(), static_cast<sf_count_t>(count)) !=
        static_cast<sf_count_t>(count)) {
      // The message is copied before sf_close, which releases the handle that sf_strerror reads
      // from.
      const std::string error = sf_strerror(sndfile);
      sf_close(sndfile);
      throw std::runtime_error("Ogg Vorbis encoder: " + error);
    }
  }
  if (sf_close(sndfile) != 0) throw std::runtime_error("Ogg Vorbis encoder: closing failed");
  // This throws std::runtime_error if the encoder's output is not a run of whole Ogg pages.
  OggSerial::stamp(file.bytes, serial_);
  return std::move(file.bytes);
}

}  // namespace assetgen::audio
