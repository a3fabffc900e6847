/*
 * Tests UrlTransfers over a CurlLibrary given a library name that cannot load. A posted transfer
 * must then end in one callback with nullopt rather than wait forever, a cancelled one must never
 * be answered, and any address other than plain http must fail at the first poll.
 */
#include "platform/net/UrlTransfers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "platform/net/CurlLibrary.h"

namespace {

using fl::CurlLibrary;
using fl::UrlTransfers;

// Polls as frames would until `library` has settled, loaded or not.
void pollUntilSettled(UrlTransfers& transfers, CurlLibrary& library) {
  // prepare() is asked each frame, and the loop stops when it leaves LOADING or after 1000 frames
  // of 5 ms. The poll after the loop delivers whatever settling left.
  for (int frame = 0; frame < 1000 && library.prepare() == CurlLibrary::State::LOADING; ++frame) {
    transfers.poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  transfers.poll();
}

TEST(UrlTransfers, WithoutLibcurlATransferFailsInsteadOfWaitingForever) {
  CurlLibrary missing("libcurl-not-there.so.0");
  UrlTransfers transfers(missing);
  int calls = 0;
  std::optional<std::string> reply = "untouched";
  transfers.post("http://127.0.0.1:9/", "a=1", [&](std::optional<std::string> r) {
    ++calls;
    reply = std::move(r);
  });
  // Callbacks come only from poll, never from inside post.
  EXPECT_EQ(calls, 0) << "never from inside post";
  pollUntilSettled(transfers, missing);
  EXPECT_EQ(missing.prepare(), CurlLibrary::State::MISSING);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(reply, std::nullopt);
  EXPECT_EQ(transfers.running(), 0u);
}

TEST(UrlTransfers, ATransferCancelledWhileLibcurlLoadsIsNeverAnswered) {
  CurlLibrary missing("libcurl-not-there.so.0");
  UrlTransfers transfers(missing);
  bool called = false;
  const auto id = transfers.post("http://127.0.0.1:9/", "", [&](auto) { called = true; });
  // Cancelled before the library settles, so its later failure reaches no callback.
  transfers.cancel(id);
  pollUntilSettled(transfers, missing);
  EXPECT_FALSE(called);
}

TEST(UrlTransfers, OnlyPlainHttpIsSent) {
  CurlLibrary unused("libcurl-not-there.so.0");
  UrlTransfers transfers(unused);
  int failures = 0;
  // One https, one file, one empty and one ftp address: a single poll, with no wait for the
  // library, fails all four.
  for (const char* url : {"https://example.org/", "file:///etc/passwd", "", "ftp://host/"}) {
    transfers.post(url, "", [&](std::optional<std::string> r) { failures += !r; });
  }
  transfers.poll();
  EXPECT_EQ(failures, 4);
}

}  // namespace
