/*
 * Tests fl::Assets against a throwaway asset folder that TempAssets fills with files and lists in
 * a manifest, after which open() or a direct initialize() points the lookups at it. Lookups go by
 * the id in that list and come back empty or null for anything unlisted or absent. Library symbols
 * resolve only after loadLibrary has read the library's description. Damage to the manifest is
 * thrown as DamagedInstallation. Trouble with a library or a single asset is printed to stderr
 * instead.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/DamagedInstallation.h"
#include "platform/window/Assets.h"
#include "support/TempAssets.h"

namespace {

using testing_support::TempAssets;

// Only what text() lists can be found: write() puts a file on disk without listing it, so its id
// gives nothing even though the file exists.
TEST(Assets, OnlyListedFilesAreFoundAndMissingOnesComeBackEmpty) {
  TempAssets assets;
  assets.text("xml/a.xml", "<a/>");
  assets.write("unlisted.txt", "hidden");
  assets.open();
  EXPECT_EQ(fl::Assets::getText("xml/a.xml"), "<a/>");
  EXPECT_FALSE(fl::Assets::getText("unlisted.txt").has_value());
  EXPECT_FALSE(fl::Assets::getText("nothing").has_value());
  EXPECT_FALSE(fl::Assets::getPath("lib:nothing").has_value());
  EXPECT_EQ(fl::Assets::getSound("sounds/none.ogg"), nullptr);
}

// Symbols are asked for as "library:symbol"; the picture's pixels come from the callback, which is
// given a position in the 4 by 2 picture.
TEST(Assets, ALibraryResolvesItsSymbolsOnlyOnceLoaded) {
  TempAssets assets;
  assets.picture("img/board.png", 4, 2,
                 [](int x, int) { return x < 2 ? 0xFFFF0000u : 0xFF0000FFu; });
  assets.library("img", {{"board_png", "img/board.png"}});
  assets.open();
  // The library is listed but not yet loaded, so its symbol is unknown.
  EXPECT_FALSE(fl::Assets::getPath("img:board_png").has_value());

  int completed = 0;
  // The completion callback has already run once by the time loadLibrary returns.
  EXPECT_TRUE(fl::Assets::loadLibrary("img", [&] { ++completed; }));
  EXPECT_EQ(completed, 1);
  // A resolved symbol gives the full path of its file under the asset folder.
  EXPECT_EQ(fl::Assets::getPath("img:board_png"), (assets.dir() / "img/board.png").string());
}

// Covers both a library with no description file and one whose description is not JSON: both
// return false without calling back.
TEST(Assets, ALibraryWithoutDescriptionNeverCompletes) {
  TempAssets assets;
  assets.open();
  int completed = 0;
  EXPECT_FALSE(fl::Assets::loadLibrary("img", [&] { ++completed; }));
  assets.write("libraries/broken.json", "{ not json");
  EXPECT_FALSE(fl::Assets::loadLibrary("broken", [&] { ++completed; }));
  EXPECT_EQ(completed, 0);
}

// The asset list is what the game finds everything else by: whatever keeps it from being read
// ends the game with a message naming it.
TEST(Assets, AManifestThatCannotBeReadEndsTheGameNamingIt) {
  // A well-formed JSON array nested 100000 levels deep, so only the depth check can refuse it.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::string whole = R"({"assets":[{"id":"a.xml","path":"a.xml","type":"TEXT"}]})";
  const struct {
    const char* damage;
    std::optional<std::string> bytes;  // none: no file
    std::string said;
  } cases[] = {
      {"missing", std::nullopt, "does not exist"},
      {"empty", "", "is not valid JSON"},
      {"cut in half", whole.substr(0, whole.size() / 2), "is not valid JSON"},
      {"random bytes", std::string("\x89\x07\xfe{\x00\x13\xc3(", 8), "is not valid JSON"},
      {"nested 100000 deep", R"({"assets":)" + deep + "}", "is nested deeper than"},
      {"without a list", R"({"files":[]})", "holds no list of assets"},
  };
  // Each case gets a fresh folder; when bytes is empty no manifest is written at all.
  for (const auto& [damage, bytes, said] : cases) {
    TempAssets assets;
    if (bytes) assets.write("manifest", *bytes);
    try {
      fl::Assets::initialize(assets.dir().string());
      // Reaching this line means a damaged manifest was accepted.
      ADD_FAILURE() << damage << ": read";
    } catch (const fl::DamagedInstallation& e) {
      const std::string message = e.what();
      // Every message must name the manifest's full path, the case's reason and the advice to
      // reinstall.
      EXPECT_NE(message.find((assets.dir() / "manifest").string()), std::string::npos) << message;
      EXPECT_NE(message.find(said), std::string::npos) << damage << ": " << message;
      EXPECT_NE(message.find("reinstall"), std::string::npos) << message;
    }
  }
}

// Out of descriptors nothing is damaged: the message says why the file could not be opened, and
// a library description, which the game could do without, is not taken for a missing one.
TEST(Assets, WithoutDescriptorsTheGameSaysSoInsteadOfCallingItDamaged) {
  TempAssets assets;
  assets.library("img", {});
  assets.open();
  std::vector<int> taken;
  // Duplicates stdin until dup fails, leaving the process without a free descriptor; each one is
  // kept so it can be closed again.
  for (int fd; (fd = ::dup(0)) >= 0;) taken.push_back(fd);
  // Looked into once the descriptors are back: UBSan's check of an object's type needs one.
  std::exception_ptr manifestError, libraryError;
  try {
    fl::Assets::initialize(assets.dir().string());
  } catch (...) {
    manifestError = std::current_exception();
  }
  try {
    fl::Assets::loadLibrary("img", {});
  } catch (...) {
    libraryError = std::current_exception();
  }
  // All descriptors are returned before any exception is inspected.
  for (const int fd : taken) ::close(fd);
  // Gives the text of a DamagedInstallation, or an empty string when nothing was thrown; an
  // exception of any other type escapes the lambda.
  const auto message = [](const std::exception_ptr& error) -> std::string {
    try {
      if (error) std::rethrow_exception(error);
    } catch (const fl::DamagedInstallation& e) {
      return e.what();
    }
    return "";
  };
  const std::string manifest = message(manifestError);
  const std::string library = message(libraryError);
  EXPECT_NE(manifest.find("Too many open files"), std::string::npos) << manifest;
  // The library's message names its description file with the system's reason in parentheses.
  EXPECT_NE(library.find("img.json (Too many open files)"), std::string::npos) << library;
  EXPECT_EQ(manifest.find("damaged"), std::string::npos) << manifest;
}

// Ten times deeper than the manifest case; loadLibrary returns false and says on stderr which file
// it refused.
TEST(Assets, ALibraryNestedTooDeepIsRefusedWithoutRecursion) {
  TempAssets assets;
  const std::string deep = std::string(1000000, '[') + std::string(1000000, ']');
  assets.open();
  assets.write("libraries/img.json", R"({"symbols":{"a":)" + deep + "}}");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(fl::Assets::loadLibrary("img", {}));
  const std::string message = testing::internal::GetCapturedStderr();
  EXPECT_NE(message.find((assets.dir() / "libraries/img.json").string()), std::string::npos)
      << message;
}

// One id is never listed; another is listed but replaced on disk by a folder after open().
TEST(Assets, WhatIsMissingOrUnreadableIsSaidOnce) {
  TempAssets assets;
  assets.text("sounds/bad.ogg", "not a sound", "SOUND");
  assets.text("xml/folder.xml", "");
  assets.open();
  std::filesystem::remove(assets.dir() / "xml/folder.xml");
  std::filesystem::create_directories(assets.dir() / "xml/folder.xml");

  testing::internal::CaptureStderr();
  // Each failing lookup is made twice; the line count below shows the second round prints nothing.
  for (int twice = 0; twice < 2; ++twice) {
    EXPECT_FALSE(fl::Assets::getText("xml/board.xml"));
    EXPECT_FALSE(fl::Assets::getText("xml/folder.xml"));
  }
  const std::string message = testing::internal::GetCapturedStderr();

  EXPECT_NE(message.find("xml/board.xml is missing"), std::string::npos) << message;
  EXPECT_NE(message.find("xml/folder.xml is not a regular file"), std::string::npos) << message;
  // Two lines in all: one per asset, none for the repeat.
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 2) << message;
}

}  // namespace
