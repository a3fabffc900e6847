/*
 * Checks a picture's header against the limits before any decoding, then hands a PNG to PngRows
 * and anything else to JpegRows. decodeFile streams a PNG straight from its descriptor after
 * reading just its first bytes. Any other file is read whole into memory and goes through decode.
 */
#include "platform/files/PictureDecoder.h"

#include <unistd.h>

#include "platform/files/PictureHeader.h"
#include "platform/files/PngRows.h"
#include "platform/files/RegularFile.h"
#include "platform/first/JpegRows.h"

namespace fl {
namespace {

// Why a picture of this header is not decoded at all; empty when it may be.
std::string refusal(const std::optional<PictureHeader>& header, const DecodeLimits& limits) {
  if (!header) return "is not a PNG or JPEG picture";
  // Zero or negative sides are refused along with oversized ones. For example, 0 x 10 is refused,
  // and so is 5000 x 100 when maxSide is 4096.
  if (header->width < 1 || header->height < 1 || header->width > limits.maxSide ||
      header->height > limits.maxSide) {
    return "is " + std::to_string(header->width) + " x " + std::to_string(header->height) +
           " pixels, more than " + std::to_string(limits.maxSide) + " a side";
  }
  return {};
}

bool refuse(std::string reason, std::string* why) {
  if (why) *why = std::move(reason);
  return false;
}

}  // namespace

bool PictureDecoder::decode(const unsigned char* data, std::size_t size, const DecodeLimits& limits,
                            PictureBands& bands, std::string* why) {
  const auto header = PictureHeader::read(data, size);
  if (std::string reason = refusal(header, limits); !reason.empty()) {
    return refuse(std::move(reason), why);
  }
  // Every format other than PNG goes to the JPEG reader.
  return header->format == PictureHeader::Format::PNG
             ? PngRows::read(data, size, limits, bands, why)
             : JpegRows::read(data, size, limits, bands, why);
}

bool PictureDecoder::decodeFile(const std::string& path, std::size_t maxBytes,
                                const DecodeLimits& limits, PictureBands& bands, std::string* why) {
  const RegularFile::Opened file = RegularFile::open(path, maxBytes);
  if (file.status != RegularFile::Status::READ) {
    // open reports its result as an Opened, so its status and error code are wrapped in a Contents
    // with no text to reuse describe's wording.
    return refuse(RegularFile::describe({file.status, {}, file.errorCode}, maxBytes), why);
  }
  // A PNG's size is in its first bytes.
  unsigned char start[24];
  // A file shorter than 24 bytes gets no header here and falls through to the whole-file path,
  // where decode refuses it with its own reason.
  const bool whole = ::pread(file.fd, start, sizeof start, 0) == ssize_t(sizeof start);
  const auto header = whole ? PictureHeader::read(start, sizeof start) : std::nullopt;
  if (header && header->format == PictureHeader::Format::PNG) {
    const std::string reason = refusal(header, limits);
    const bool read = reason.empty() && PngRows::read(file.fd, maxBytes, limits, bands, why);
    ::close(file.fd);
    return reason.empty() ? read : refuse(reason, why);
  }
  ::close(file.fd);
  const RegularFile::Contents contents = RegularFile::read(path, maxBytes);
  if (contents.status != RegularFile::Status::READ) {
    return refuse(RegularFile::describe(contents, maxBytes), why);
  }
  return decode(reinterpret_cast<const unsigned char*>(contents.text.data()), contents.text.size(),
                limits, bands, why);
}

}  // namespace fl
