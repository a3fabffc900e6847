#include "platform/net/UrlTransfers.h"

#include <curl/curl.h>

#include <cstdint>
#include <utility>

#include "platform/net/CurlLibrary.h"

namespace fl {

struct UrlTransfers::Transfer {
  CURL* easy = nullptr;
  std::string url;
  std::string body;  // curl reads it while the transfer runs
  std::string reply;
  std::size_t maxReplyBytes = 0;
  bool tooLarge = false;
  Done done;
};

namespace {

CURLM* multiOf(void* multi) { return static_cast<CURLM*>(multi); }

bool isHttp(const std::string& url) { return url.rfind("http://", 0) == 0; }

}  // namespace

std::size_t UrlTransfers::collectReply(char* data, std::size_t size, std::size_t count,
                                       void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  // Returning 0 makes curl abort with a write error. For example, with the 1 MiB limit of 1048576
  // bytes, a reply of 1048000 bytes followed by a 1000-byte chunk ends here.
  if (transfer.reply.size() + bytes > transfer.maxReplyBytes) {
    transfer.tooLarge = true;
    return 0;
  }
  transfer.reply.append(data, bytes);
  return bytes;
}

UrlTransfers::UrlTransfers() : UrlTransfers(CurlLibrary::system()) {}

UrlTransfers::UrlTransfers(CurlLibrary& curl) : curl_(curl) {}

UrlTransfers::~UrlTransfers() {
  // Transfers still under way are detached before the multi handle is cleaned up, and their
  // callbacks never run.
  for (auto& entry : transfers_) release(*entry.second);
  if (multi_ != nullptr) curl_.api().multiCleanup(multiOf(multi_));
}

void UrlTransfers::release(Transfer& transfer) {
  if (transfer.easy == nullptr) return;
  curl_.api().multiRemoveHandle(multiOf(multi_), transfer.easy);
  curl_.api().easyCleanup(transfer.easy);
  transfer.easy = nullptr;
}

UrlTransfers::Id UrlTransfers::post(const std::string& url, const std::string& body, Done done) {
  // Ids start at 1 and are never reused, so cancel with a stale id finds nothing.
  const Id id = nextId_++;
  auto transfer = std::make_unique<Transfer>();
  transfer->url = url;
  transfer->body = body;
  transfer->maxReplyBytes = limits_.maxReplyBytes;
  transfer->done = std::move(done);
  if (!isHttp(url)) {
    // Failed without touching curl; the callback still waits for the next poll.
    ready_.emplace_back(id, std::nullopt);
  } else if (curl_.prepare() == CurlLibrary::State::READY && multi_ != nullptr) {
    start(id, *transfer);
  } else {
    waiting_.push_back(id);
  }
  // start gets the Transfer before it enters the map. The unique_ptr keeps its address, so the
  // pointer given to curl as WRITEDATA stays valid.
  transfers_.emplace(id, std::move(transfer));
  return id;
}

void UrlTransfers::start(Id id, Transfer& transfer) {
  const CurlLibrary::Api& curl = curl_.api();
  CURL* easy = multi_ != nullptr ? curl.easyInit() : nullptr;
  bool started = easy != nullptr;
  if (started) {
    const auto maxBytes = static_cast<curl_off_t>(transfer.maxReplyBytes);
    // Only plain HTTP is allowed. The body is passed by pointer, which is why Transfer keeps it.
    // CURLOPT_PRIVATE carries the id so that poll can find the transfer from its easy handle.
    started = curl.easySetopt(easy, CURLOPT_URL, transfer.url.c_str()) == CURLE_OK &&
              curl.easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http") == CURLE_OK &&
              curl.easySetopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
              curl.easySetopt(easy, CURLOPT_POSTFIELDS, transfer.body.c_str()) == CURLE_OK &&
              curl.easySetopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                              static_cast<curl_off_t>(transfer.body.size())) == CURLE_OK &&
              curl.easySetopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                              static_cast<long>(limits_.connect.count())) == CURLE_OK &&
              curl.easySetopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.total.count())) ==
                  CURLE_OK &&
              curl.easySetopt(easy, CURLOPT_MAXFILESIZE_LARGE, maxBytes) == CURLE_OK &&
              curl.easySetopt(easy, CURLOPT_WRITEFUNCTION, &collectReply) == CURLE_OK &&
              curl.easySetopt(easy, CURLOPT_WRITEDATA, &transfer) == CURLE_OK &&
              curl.easySetopt(easy, CURLOPT_PRIVATE,
                              reinterpret_cast<void*>(static_cast<std::uintptr_t>(id))) == CURLE_OK;
    transfer.easy = easy;
    started = started && curl.multiAddHandle(multiOf(multi_), easy) == CURLM_OK;
    // If any option or the add fails, the handle is freed here and the transfer is reported as
    // failed at the next poll.
    if (!started) {
      curl.easyCleanup(easy);
      transfer.easy = nullptr;
    }
  }
  if (!started) ready_.emplace_back(id, std::nullopt);
}

void UrlTransfers::startWaiting() {
  const CurlLibrary::State state = curl_.prepare();
  // While libcurl is still loading, the whole waiting list is kept for a later poll.
  if (state == CurlLibrary::State::LOADING) return;
  if (state == CurlLibrary::State::READY && multi_ == nullptr) multi_ = curl_.api().multiInit();
  for (const Id id : waiting_) {
    const auto found = transfers_.find(id);
    if (found == transfers_.end()) continue;  // cancelled meanwhile
    if (state == CurlLibrary::State::READY) {
      start(id, *found->second);
    } else {
      // libcurl could not be loaded, so each waiting transfer fails.
      ready_.emplace_back(id, std::nullopt);
    }
  }
  waiting_.clear();
}

void UrlTransfers::cancel(Id id) {
  const auto found = transfers_.find(id);
  if (found == transfers_.end()) return;
  release(*found->second);
  transfers_.erase(found);
}

void UrlTransfers::poll() {
  if (!waiting_.empty()) startWaiting();
  if (multi_ != nullptr && !transfers_.empty()) {
    const CurlLibrary::Api& curl = curl_.api();
    int running = 0;
    curl.multiPerform(multiOf(multi_), &running);
    int waiting = 0;
    while (CURLMsg* message = curl.multiInfoRead(multiOf(multi_), &waiting)) {
      if (message->msg != CURLMSG_DONE) continue;
      void* privateData = nullptr;
      curl.easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &privateData);
      // The id stored through CURLOPT_PRIVATE; one no longer in the map is skipped.
      const auto id = static_cast<Id>(reinterpret_cast<std::uintptr_t>(privateData));
      const auto found = transfers_.find(id);
      if (found == transfers_.end()) continue;
      long status = 0;
      curl.easyGetinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
      Transfer& transfer = *found->second;
      // A redirect is not followed, and its body is no more the reply than an error page's.
      const bool ok =
          message->data.result == CURLE_OK && !transfer.tooLarge && status >= 200 && status < 300;
      // For example, a 404 or a 301 that curl completed without error still gives nothing. The
      // reply is moved out, while the Transfer stays in the map until its callback runs.
      ready_.emplace_back(id, ok ? std::optional(std::move(transfer.reply)) : std::nullopt);
    }
  }
  // A callback may start or cancel transfers, this batch's among them.
  while (!ready_.empty()) {
    auto [id, reply] = std::move(ready_.front());
    ready_.pop_front();
    const auto found = transfers_.find(id);
    if (found == transfers_.end()) continue;
    // Taken out of the map before its callback runs, so a cancel of its own id from inside the
    // callback finds nothing.
    std::unique_ptr<Transfer> transfer = std::move(found->second);
    transfers_.erase(found);
    release(*transfer);
    if (transfer->done) transfer->done(std::move(reply));
  }
}

}  // namespace fl
