#pragma once

#include <memory>
#include <string>

#include "platform/BitmapData.h"
#include "platform/EventDispatcher.h"
#include "platform/URLLoader.h"
#include "platform/URLRequest.h"

namespace fl {

// Loads a picture from the network: "complete" once it has arrived and decoded, with the
// pixels in content(); "ioError" when the transfer failed or the reply is not a PNG or JPEG of
// at most MAX_SIDE pixels a side. Made as a shared object; dropping it cancels its transfer.
class Loader : public EventDispatcher {
 public:
  // A picture from elsewhere is decoded only up to this size.
  static constexpr long MAX_SIDE = 1024;

  // Starts the request, cancelling one still under way. Throws when no program is running.
  void load(const URLRequest& request);
  void close();
  // The decoded picture, or null before "complete".
  const std::shared_ptr<BitmapData>& content() const { return content_; }

 private:
  void onReply();
  void fail();

  std::shared_ptr<URLLoader> transfer_;
  ListenerRegistration complete_;
  ListenerRegistration failure_;
  std::shared_ptr<BitmapData> content_;
};

}  // namespace fl
