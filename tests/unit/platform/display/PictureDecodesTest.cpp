/*
 * Checks that picture decoding never calls back from `decode` itself. Results, decoded pictures or
 * failures with a reason, reach the caller only during `poll`, on the polling thread. A cancelled
 * request is never delivered. `pollUntil` stands in for the frame loop. `into` fills an `Outcome`
 * that is captured by reference, so each `Outcome` must outlive its request.
 */
#include "platform/display/PictureDecodes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "support/PictureCorpus.h"

namespace {

// The corpus bytes are copied into a shared const string, which is the form `decode` takes.
std::shared_ptr<const std::string> corpusBytes(const std::string& name) {
  const auto bytes = testing_support::pictureCorpus(name);
  return std::make_shared<const std::string>(bytes.begin(), bytes.end());
}

// Polls as the frame loop does until `done` holds (or a generous while has passed).
template <class Done>
bool pollUntil(fl::PictureDecodes& decodes, Done done) {
  // The 20 s deadline stops a broken decoder from hanging the test. The 2 ms sleep keeps the loop
  // from spinning.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!done() && std::chrono::steady_clock::now() < end) {
    decodes.poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return done();
}

struct Outcome {
  bool called = false;
  std::shared_ptr<fl::BitmapData> picture;
  std::string why;
  std::thread::id thread;
};

fl::PictureDecodes::Done into(Outcome& outcome) {
  return [&outcome](std::shared_ptr<fl::BitmapData> picture, const std::string& why) {
    outcome = {true, std::move(picture), why, std::this_thread::get_id()};
  };
}

TEST(PictureDecodes, PicturesArriveOnThePollingThreadNeverFromTheRequest) {
  fl::PictureDecodes decodes;
  Outcome good, bad;
  decodes.decode(corpusBytes("rgb.bin"), {}, into(good));
  decodes.decode(corpusBytes("many-scans.bin"), {}, into(bad));
  // Nothing is delivered before the first poll.
  EXPECT_FALSE(good.called);
  EXPECT_FALSE(bad.called);
  ASSERT_TRUE(pollUntil(decodes, [&] { return good.called && bad.called; }));
  EXPECT_EQ(good.thread, std::this_thread::get_id());
  ASSERT_NE(good.picture, nullptr);
  EXPECT_EQ(good.picture->width(), 8);
  // A failure comes with a null picture and the reason as text.
  EXPECT_EQ(bad.picture, nullptr);
  EXPECT_EQ(bad.why, "has more than 100 scans");
}

TEST(PictureDecodes, ACancelledPictureIsNeverHandedOver) {
  fl::PictureDecodes decodes;
  Outcome dropped, kept;
  const auto id = decodes.decode(corpusBytes("progressive.bin"), {}, into(dropped));
  decodes.cancel(id);
  decodes.decode(corpusBytes("rgb.bin"), {}, into(kept));
  // One at a time, in order: once the later one is in, the cancelled one would be too.
  ASSERT_TRUE(pollUntil(decodes, [&] { return kept.called; }));
  // One more poll, so anything still queued after `kept` would have been delivered.
  decodes.poll();
  EXPECT_FALSE(dropped.called);
}

}  // namespace
