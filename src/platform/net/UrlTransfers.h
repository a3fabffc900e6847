#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace fl {

class CurlLibrary;

// The program's HTTP transfers on libcurl's multi interface. Nothing here waits: poll, once per
// frame, moves every transfer on and hands finished ones to their callbacks, on the calling
// thread and never from inside start or cancel. Transfers asked for while libcurl is still
// loading (see CurlLibrary) start once it is there.
class UrlTransfers {
 public:
  struct Limits {
    std::chrono::milliseconds connect{5000};
    std::chrono::milliseconds total{15000};
    std::size_t maxReplyBytes = std::size_t{1} << 20;
  };
  using Id = std::uint64_t;
  // The reply body, or nothing when the transfer failed: it could not start, timed out, was
  // refused, got a status other than 2xx, or its reply was larger than the limit.
  using Done = std::function<void(std::optional<std::string> reply)>;

  // On the system's libcurl.
  UrlTransfers();
  explicit UrlTransfers(CurlLibrary& curl);
  ~UrlTransfers();
  UrlTransfers(const UrlTransfers&) = delete;
  UrlTransfers& operator=(const UrlTransfers&) = delete;

  // Applies to transfers started afterwards.
  void setLimits(const Limits& limits) { limits_ = limits; }
  const Limits& limits() const { return limits_; }

  // Starts a form-encoded POST of body to url; only "http://" URLs are sent.
  Id post(const std::string& url, const std::string& body, Done done);
  // Drops a transfer: its callback is never called.
  void cancel(Id id);
  void poll();
  std::size_t running() const { return transfers_.size(); }
  // Nothing under way nor waiting for its callback.
  bool idle() const { return transfers_.empty() && ready_.empty(); }

 private:
  struct Transfer;
  // curl's write callback: a reply past the limit ends its transfer as failed.
  static std::size_t collectReply(char* data, std::size_t size, std::size_t count, void* user);
  void start(Id id, Transfer& transfer);
  // Starts the transfers that waited for libcurl, or fails them where it cannot be loaded.
  void startWaiting();
  void release(Transfer& transfer);

  CurlLibrary& curl_;
  Limits limits_;
  void* multi_ = nullptr;  // CURLM, kept out of the header
  Id nextId_ = 1;
  std::map<Id, std::unique_ptr<Transfer>> transfers_;
  std::deque<Id> waiting_;
  // Finished transfers (or ones that failed to start) whose callbacks are still to run; one that
  // throws leaves the rest for the next poll.
  std::deque<std::pair<Id, std::optional<std::string>>> ready_;
};

}  // namespace fl
