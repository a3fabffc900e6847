#pragma once

#include <optional>
#include <string>

#include "platform/display/EventDispatcher.h"
#include "platform/net/URLRequest.h"
#include "platform/net/UrlTransfers.h"

namespace fl {

// Carries one request at a time to its server and reports between frames: "complete" with the
// reply text in data(), or "ioError". Made as a shared object; dropping it cancels its transfer.
class URLLoader : public EventDispatcher {
 public:
  URLLoader() = default;
  ~URLLoader() override;

  // Starts the request, cancelling one still under way. Throws when no program is running.
  void load(const URLRequest& request);
  // Cancels the request under way, if any: no event follows.
  void close();
  const std::string& data() const { return data_; }

 private:
  void onDone(std::optional<std::string> reply);

  std::optional<UrlTransfers::Id> transfer_;
  std::string data_;
};

}  // namespace fl
