#pragma once

#include <cstddef>
#include <string>

#include "platform/first/DecodeLimits.h"
#include "platform/first/PictureBands.h"

namespace fl {

// Decodes a PNG or a JPEG with our own readers (PngRows, JpegRows), whose every read is checked
// and whose limits are set before they see a byte: a damaged or hostile picture is an error with
// its reason, never a hang.
class PictureDecoder {
 public:
  // False, with the reason in *why when given ("is not a PNG or JPEG picture", "ends early",
  // ...), when the bytes are not a picture that decodes within `limits`.
  static bool decode(const unsigned char* data, std::size_t size, const DecodeLimits& limits,
                     PictureBands& bands, std::string* why = nullptr);
  // The same for a regular file of at most `maxBytes` (anything else is refused unread); a PNG
  // is read as its rows need it, so its bytes are never in memory at once.
  static bool decodeFile(const std::string& path, std::size_t maxBytes, const DecodeLimits& limits,
                         PictureBands& bands, std::string* why = nullptr);
};

}  // namespace fl
