/*
 * Decodes picture bytes on one worker thread, started by the first request. The job and result
 * queues are shared under the mutex. The callbacks and the id counter are used only by the thread
 * that calls decode, cancel and poll, and the destructor. Results turn into pictures, and
 * callbacks run, only when poll is called.
 */
#include "platform/display/PictureDecodes.h"

#include <algorithm>
#include <utility>

#include "platform/files/PictureDecoder.h"

namespace fl {

PictureDecodes::~PictureDecodes() {
  {
    const std::lock_guard lock(mutex_);
    // Set under the lock so the waiting worker sees it; the worker then ends and leaves any queued
    // jobs undone.
    stopping_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

PictureDecodes::Id PictureDecodes::decode(std::shared_ptr<const std::string> bytes,
                                          const DecodeLimits& limits, Done done) {
  const Id id = nextId_++;
  callbacks_.emplace(id, std::move(done));
  {
    const std::lock_guard lock(mutex_);
    jobs_.push_back({id, std::move(bytes), limits});
  }
  // The worker starts on the first request only.
  if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
  wake_.notify_one();
  return id;
}

void PictureDecodes::cancel(Id id) {
  // An unknown or already delivered id does nothing. A job being decoded still finishes, and poll
  // drops its result.
  if (callbacks_.erase(id) == 0) return;
  const std::lock_guard lock(mutex_);
  std::erase_if(jobs_, [id](const Job& job) { return job.id == id; });
}

void PictureDecodes::poll() {
  for (;;) {
    Finished finished{};
    {
      const std::lock_guard lock(mutex_);
      if (finished_.empty()) return;
      finished = std::move(finished_.front());
      finished_.pop_front();
    }
    const auto callback = callbacks_.find(finished.id);
    if (callback == callbacks_.end()) continue;  // cancelled meanwhile
    const Done done = std::move(callback->second);
    callbacks_.erase(callback);
    std::shared_ptr<BitmapData> picture;
    if (finished.pixels) {
      picture = BitmapData::fromPixels(*finished.pixels);
      // Decoded, but making the picture failed, so the callback gets null with this reason.
      if (!picture) finished.why = "cannot be decoded: no memory for its pixels";
    }
    done(std::move(picture), finished.why);
  }
}

void PictureDecodes::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    // Stopping wins over waiting jobs.
    if (stopping_) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    // Unlocked while decoding, so requests, cancels and polls need not wait for it.
    lock.unlock();
    auto pixels = std::make_unique<DecodedPixels>();
    std::string why;
    const auto* data = reinterpret_cast<const unsigned char*>(job.bytes->data());
    if (!PictureDecoder::decode(data, job.bytes->size(), job.limits, *pixels, &why)) {
      // A failed decode is sent on as null pixels with its reason.
      pixels.reset();
    }
    lock.lock();
    finished_.push_back({job.id, std::move(pixels), std::move(why)});
  }
}

}  // namespace fl
