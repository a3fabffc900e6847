#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/display/BitmapData.h"
#include "platform/files/DecodedPixels.h"
#include "platform/first/DecodeLimits.h"

namespace fl {

// Decodes pictures on a thread of its own and hands them over on the main thread between frames,
// as the network's replies are: a picture from elsewhere may take long to decode, and no frame
// waits for it. The thread starts with the first picture.
class PictureDecodes {
 public:
  using Id = std::uint64_t;
  // The picture, or null and why not ("ends early", "has more than 100 scans", ...).
  using Done = std::function<void(std::shared_ptr<BitmapData> picture, const std::string& why)>;

  PictureDecodes() = default;
  // Waits for the picture under way, which its limits keep short.
  ~PictureDecodes();
  PictureDecodes(const PictureDecodes&) = delete;
  PictureDecodes& operator=(const PictureDecodes&) = delete;

  // Queues a PNG or JPEG for decoding within `limits`; `done` is called from a later poll, never
  // from here.
  Id decode(std::shared_ptr<const std::string> bytes, const DecodeLimits& limits, Done done);
  // Drops a decoding: its callback is never called.
  void cancel(Id id);
  // Hands the pictures decoded since the last poll to their callbacks, on the calling thread; one
  // that throws leaves the rest for the next poll.
  void poll();
  // Nothing decoding nor waiting to be handed over.
  bool idle() const { return callbacks_.empty(); }

 private:
  struct Job {
    Id id;
    std::shared_ptr<const std::string> bytes;
    DecodeLimits limits;
  };
  struct Finished {
    Id id;
    std::unique_ptr<DecodedPixels> pixels;  // null when the picture did not decode
    std::string why;
  };

  void work();

  std::map<Id, Done> callbacks_;  // main thread only
  Id nextId_ = 1;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  std::deque<Finished> finished_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace fl
