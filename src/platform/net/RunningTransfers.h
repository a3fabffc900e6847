#pragma once

#include "platform/display/PictureDecodes.h"
#include "platform/net/UrlTransfers.h"

namespace fl {

// The HTTP transfers and picture decodes of the running program, where the loaders find them:
// the application registers its own while it runs, and none are there before or after.
class RunningTransfers {
 public:
  RunningTransfers() = delete;

  static void set(UrlTransfers* urls, PictureDecodes* pictures) {
    urls_ = urls;
    pictures_ = pictures;
  }
  static UrlTransfers* urls() { return urls_; }
  static PictureDecodes* pictures() { return pictures_; }

 private:
  static inline UrlTransfers* urls_ = nullptr;
  static inline PictureDecodes* pictures_ = nullptr;
};

}  // namespace fl
