#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/net/UrlOpener.h"
#include "platform/window/Lib.h"

namespace testing_support {

// Takes the browser's place for as long as it lives and keeps every address it was handed.
class StubUrlOpener {
 public:
  StubUrlOpener() : previous_(fl::Lib::setUrlOpener(recorder_)) {}
  ~StubUrlOpener() { fl::Lib::setUrlOpener(previous_); }
  StubUrlOpener(const StubUrlOpener&) = delete;
  StubUrlOpener& operator=(const StubUrlOpener&) = delete;

  const std::vector<std::string>& opened() const { return recorder_->opened; }

 private:
  struct Recorder : fl::UrlOpener {
    bool open(const std::string& url) override {
      opened.push_back(url);
      return true;
    }
    std::vector<std::string> opened;
  };
  std::shared_ptr<Recorder> recorder_ = std::make_shared<Recorder>();
  std::shared_ptr<fl::UrlOpener> previous_;
};

}  // namespace testing_support
