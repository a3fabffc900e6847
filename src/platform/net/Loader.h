#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/BitmapData.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/PictureDecodes.h"
#include "platform/first/DecodeLimits.h"
#include "platform/net/URLLoader.h"
#include "platform/net/URLRequest.h"

namespace fl {

// Loads a picture from the network: "complete" once it has arrived and decoded, with the
// pixels in content(); "ioError" when the transfer failed or the reply is not a PNG or JPEG that
// decodes within LIMITS. The picture is decoded off the main thread and both events come between
// frames. Made as a shared object; dropping it cancels its transfer and its decoding.
class Loader : public EventDispatcher {
 public:
  // A picture from elsewhere is decoded only up to this size.
  static constexpr long MAX_SIDE = 1024;
  // Its size, a progressive JPEG's scans and the time its decoding may take.
  static constexpr DecodeLimits LIMITS{int(MAX_SIDE), 100, std::chrono::milliseconds(500)};

  ~Loader() override;

  // Starts the request, cancelling one still under way. Throws when no program is running.
  void load(const URLRequest& request);
  // Decodes a picture already at hand (the bytes() of an earlier load) the same way.
  void loadBytes(std::shared_ptr<const std::string> bytes);
  void close();
  // The decoded picture, or null before "complete".
  const std::shared_ptr<BitmapData>& content() const { return content_; }
  // The picture as it came, once "complete".
  const std::shared_ptr<const std::string>& bytes() const { return bytes_; }

 private:
  void onReply();
  void decode();
  void onDecoded(std::shared_ptr<BitmapData> picture, const std::string& why);
  void fail();

  std::shared_ptr<URLLoader> transfer_;
  ListenerRegistration complete_;
  ListenerRegistration failure_;
  std::optional<PictureDecodes::Id> decoding_;
  std::shared_ptr<const std::string> bytes_;
  std::shared_ptr<BitmapData> content_;
};

}  // namespace fl
