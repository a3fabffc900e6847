/*
 * Checks that only the exact text "fail" is a refusal, carrying no data, while every other text,
 * even a near match, passes through unchanged as the reply's data.
 */
#include "online/ServiceReply.h"

#include <gtest/gtest.h>

namespace tavrin::online {
namespace {

TEST(ServiceReplyTest, OnlyTheWholeRefusalTextRefuses) {
  const ServiceReply refusal = ServiceReply::fromText("fail");
  EXPECT_TRUE(refusal.refused());
  EXPECT_EQ(refusal.data(), "");
  for (const char* text : {"ok", "", "FAIL", "failed", " fail", "0;fail,1,de,5,7"}) {
    const ServiceReply reply = ServiceReply::fromText(text);
    EXPECT_FALSE(reply.refused()) << text;
    EXPECT_EQ(reply.data(), text);
  }
}

}  // namespace
}  // namespace tavrin::online
