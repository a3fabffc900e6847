/*
 * Turns a network reply, or bytes already at hand, into a decoded picture. load starts a URLLoader
 * whose "complete" leads onReply to copy the reply into bytes_, while loadBytes goes straight to
 * decode. decode hands the bytes to the running program's PictureDecodes with LIMITS, and
 * onDecoded then either keeps the picture and dispatches "complete" or goes to fail, which
 * dispatches "ioError". close drops the transfer, its listeners and any decode under way, so each
 * new load starts from nothing.
 */
#include "platform/net/Loader.h"

#include <iostream>
#include <stdexcept>

#include "platform/net/IOErrorEvent.h"
#include "platform/net/RunningTransfers.h"

namespace fl {
namespace {

PictureDecodes& running() {
  PictureDecodes* pictures = RunningTransfers::pictures();
  // A reply arriving after the application has unregistered its decodes throws here rather than
  // being decoded.
  if (pictures == nullptr) throw std::logic_error("Loader: no program is running");
  return *pictures;
}

}  // namespace

Loader::~Loader() { close(); }

void Loader::load(const URLRequest& request) {
  close();
  content_.reset();
  bytes_.reset();
  transfer_ = std::make_shared<URLLoader>();
  complete_ = transfer_->addEventListener(Event::COMPLETE, this, [this](Event&) { onReply(); });
  failure_ = transfer_->addEventListener(IOErrorEvent::IO_ERROR, this, [this](Event&) { fail(); });
  transfer_->load(request);
}

void Loader::loadBytes(std::shared_ptr<const std::string> bytes) {
  close();
  content_.reset();
  bytes_ = std::move(bytes);
  decode();
}

void Loader::close() {
  complete_.reset();
  failure_.reset();
  transfer_.reset();
  if (decoding_) {
    if (PictureDecodes* pictures = RunningTransfers::pictures()) pictures->cancel(*decoding_);
    decoding_.reset();
  }
}

void Loader::onReply() {
  // The reply is copied before close(), which drops transfer_ and with it data().
  bytes_ = std::make_shared<const std::string>(transfer_->data());
  close();
  decode();
}

void Loader::decode() {
  std::weak_ptr<EventDispatcher> self = weak_from_this();
  decoding_ = running().decode(
      bytes_, LIMITS, [this, self](std::shared_ptr<BitmapData> picture, const std::string& why) {
        // Kept alive while its listeners run, whatever they drop.
        if (const auto alive = self.lock()) onDecoded(std::move(picture), why);
      });
}

void Loader::onDecoded(std::shared_ptr<BitmapData> picture, const std::string& why) {
  decoding_.reset();
  if (!picture) {
    std::cerr << "vestrel: a picture from the network " << why << '\n';
    fail();
    return;
  }
  content_ = std::move(picture);
  Event complete(Event::COMPLETE);
  dispatchEvent(complete);
}

void Loader::fail() {
  // The shared reference keeps the loader alive through close() and the "ioError" listeners, even
  // if one of them drops the last outside reference.
  const auto self = shared_from_this();
  close();
  bytes_.reset();
  IOErrorEvent failure;
  dispatchEvent(failure);
}

}  // namespace fl
