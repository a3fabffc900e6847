#include "platform/net/URLLoader.h"

#include <memory>
#include <stdexcept>

#include "platform/net/IOErrorEvent.h"
#include "platform/window/Application.h"

namespace fl {

URLLoader::~URLLoader() { close(); }

void URLLoader::load(const URLRequest& request) {
  Application* application = Application::current();
  if (application == nullptr) throw std::logic_error("URLLoader: no program is running");
  close();
  std::weak_ptr<EventDispatcher> self = weak_from_this();
  transfer_ = application->urlTransfers().post(request.url, request.data.toString(),
                                               [this, self](std::optional<std::string> reply) {
                                                 // Kept alive while its listeners run, whatever
                                                 // they drop.
                                                 if (const auto alive = self.lock())
                                                   onDone(std::move(reply));
                                               });
}

void URLLoader::close() {
  if (!transfer_) return;
  if (Application* application = Application::current()) {
    application->urlTransfers().cancel(*transfer_);
  }
  transfer_.reset();
}

void URLLoader::onDone(std::optional<std::string> reply) {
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
