#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/window/Assets.h"
#include "support/TempAssets.h"

namespace {

using testing_support::TempAssets;

TEST(Assets, OnlyListedFilesAreFoundAndMissingOnesComeBackEmpty) {
  TempAssets assets;
  assets.text("xml/a.xml", "<a/>");
  assets.write("unlisted.txt", "hidden");
  ASSERT_TRUE(assets.open());
  EXPECT_EQ(fl::Assets::getText("xml/a.xml"), "<a/>");
  EXPECT_FALSE(fl::Assets::getText("unlisted.txt").has_value());
  EXPECT_FALSE(fl::Assets::getText("nothing").has_value());
  EXPECT_FALSE(fl::Assets::getPath("lib:nothing").has_value());
  EXPECT_EQ(fl::Assets::getSound("sounds/none.ogg"), nullptr);
}

TEST(Assets, ALibraryResolvesItsSymbolsOnlyOnceLoaded) {
  TempAssets assets;
  assets.picture("img/board.png", 4, 2,
                 [](int x, int) { return x < 2 ? 0xFFFF0000u : 0xFF0000FFu; });
  assets.library("img", {{"board_png", "img/board.png"}});
  ASSERT_TRUE(assets.open());
  EXPECT_FALSE(fl::Assets::getPath("img:board_png").has_value());

  int completed = 0;
  EXPECT_TRUE(fl::Assets::loadLibrary("img", [&] { ++completed; }));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(fl::Assets::getPath("img:board_png"), (assets.dir() / "img/board.png").string());
}

TEST(Assets, ALibraryWithoutDescriptionNeverCompletes) {
  TempAssets assets;
  ASSERT_TRUE(assets.open());
  int completed = 0;
  EXPECT_FALSE(fl::Assets::loadLibrary("img", [&] { ++completed; }));
  assets.write("libraries/broken.json", "{ not json");
  EXPECT_FALSE(fl::Assets::loadLibrary("broken", [&] { ++completed; }));
  EXPECT_EQ(completed, 0);
}

TEST(Assets, AMissingOrGarbageManifestIsReportedNotFatal) {
  TempAssets assets;
  EXPECT_FALSE(fl::Assets::initialize(assets.dir().string()));
  assets.write("manifest", "[1, 2");
  EXPECT_FALSE(fl::Assets::initialize(assets.dir().string()));
  EXPECT_FALSE(fl::Assets::getText("manifest").has_value());
}

TEST(Assets, DescriptionsNestedTooDeepAreRefusedWithoutRecursion) {
  TempAssets assets;
  const std::string deep = std::string(1000000, '[') + std::string(1000000, ']');
  assets.write("manifest", R"({"assets":)" + deep + "}");
  EXPECT_FALSE(fl::Assets::initialize(assets.dir().string()));
  ASSERT_TRUE(assets.open());
  assets.write("libraries/img.json", R"({"symbols":{"a":)" + deep + "}}");
  EXPECT_FALSE(fl::Assets::loadLibrary("img", {}));
}

TEST(Assets, WhatIsMissingOrUnreadableIsSaidOnce) {
  TempAssets assets;
  assets.text("sounds/bad.ogg", "not a sound", "SOUND");
  assets.text("xml/folder.xml", "");
  ASSERT_TRUE(assets.open());
  std::filesystem::remove(assets.dir() / "xml/folder.xml");
  std::filesystem::create_directories(assets.dir() / "xml/folder.xml");

  testing::internal::CaptureStderr();
  for (int twice = 0; twice < 2; ++twice) {
    EXPECT_FALSE(fl::Assets::getText("xml/board.xml"));
    EXPECT_FALSE(fl::Assets::getText("xml/folder.xml"));
  }
  const std::string message = testing::internal::GetCapturedStderr();

  EXPECT_NE(message.find("xml/board.xml is missing"), std::string::npos) << message;
  EXPECT_NE(message.find("xml/folder.xml is not a regular file"), std::string::npos) << message;
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 2) << message;
}

}  // namespace
