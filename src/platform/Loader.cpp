/*
 * Fetches bytes with a URLLoader, checks the picture header's size, decodes into BitmapData, then
 * drops the transfer and dispatches complete or ioError on itself. Both outcomes go through
 * shared_from_this, so the loader must be owned by a shared pointer.
 */
#include "platform/Loader.h"

#include <iostream>

#include "platform/IOErrorEvent.h"
#include "platform/PictureHeader.h"

namespace fl {

void Loader::load(const URLRequest& request) {
  // Drops any earlier transfer and picture, so content() stays null until this request's reply
  // decodes.
  close();
  content_.reset();
  transfer_ = std::make_shared<URLLoader>();
  complete_ = transfer_->addEventListener(Event::COMPLETE, this, [this](Event&) { onReply(); });
  failure_ = transfer_->addEventListener(IOErrorEvent::IO_ERROR, this, [this](Event&) { fail(); });
  transfer_->load(request);
}

void Loader::close() {
  complete_.reset();
  failure_.reset();
  transfer_.reset();
}

void Loader::onReply() {
  const std::string& bytes = transfer_->data();
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  // The size a picture claims is checked before its decoder allocates for it.
  const auto header = PictureHeader::read(data, bytes.size());
  std::string why = "is not a PNG or JPEG picture";
  // A 2000 by 600 header, for example, stops here with "is larger than 1024 pixels a side" and is
  // never decoded.
  if (header && (header->width > MAX_SIDE || header->height > MAX_SIDE)) {
    why = "is larger than " + std::to_string(MAX_SIDE) + " pixels a side";
  } else if (header) {
    content_ = BitmapData::fromBytes(data, bytes.size(), &why);
  }
  if (!content_) {
    std::cerr << "vestrel: a picture from the network " << why << '\n';
    fail();
    return;
  }
  // This loader may be dropped by a listener: keep it while it speaks.
  const auto self = shared_from_this();
  // bytes belongs to the transfer, so close() must come only after decoding has used it.
  close();
  Event complete(Event::COMPLETE);
  dispatchEvent(complete);
}

void Loader::fail() {
  const auto self = shared_from_this();
  close();
  IOErrorEvent failure;
  dispatchEvent(failure);
}

}  // namespace fl
