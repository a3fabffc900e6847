/*
 * Sends one request through the running program's UrlTransfers and turns its callback into
 * "complete" or "ioError". close, which the destructor also calls, cancels the transfer so that no
 * callback arrives.
 */
#include "platform/net/URLLoader.h"

#include <memory>
#include <stdexcept>

#include "platform/net/IOErrorEvent.h"
#include "platform/net/RunningTransfers.h"

namespace fl {

URLLoader::~URLLoader() { close(); }

void URLLoader::load(const URLRequest& request) {
  UrlTransfers* transfers = RunningTransfers::urls();
  if (transfers == nullptr) throw std::logic_error("URLLoader: no program is running");
  close();
  // The callback holds only a weak reference, so a loader dropped before the reply comes gets no
  // call.
  std::weak_ptr<EventDispatcher> self = weak_from_this();
  transfer_ = transfers->post(request.url, request.data.toString(),
                              [this, self](std::optional<std::string> reply) {
                                // Kept alive while its listeners run, whatever
                                // they drop.
                                if (const auto alive = self.lock()) onDone(std::move(reply));
                              });
}

void URLLoader::close() {
  if (!transfer_) return;
  if (UrlTransfers* transfers = RunningTransfers::urls()) transfers->cancel(*transfer_);
  transfer_.reset();
}

void URLLoader::onDone(std::optional<std::string> reply) {
  // Cleared first, so a listener that calls load again does not cancel an id that has already
  // finished.
  transfer_.reset();
  if (reply) {
    data_ = std::move(*reply);
    Event complete(Event::COMPLETE);
    dispatchEvent(complete);
  } else {
    data_.clear();
    IOErrorEvent failure;
    dispatchEvent(failure);
  }
}

}  // namespace fl
