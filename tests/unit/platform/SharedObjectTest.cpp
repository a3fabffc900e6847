/*
 * Checks SharedObject::getLocal and flush, which keep a named JSON object in the package data
 * folder, in a file whose name is the store name plus ".json". A store opens empty and writes no
 * file until flush. Flush replaces the whole file, and returns false with a "Could not save"
 * message when it cannot write. A file that cannot be read, or that does not hold a JSON object,
 * is renamed to ".corrupt-N" with the first free N. The new name is reported on standard error,
 * and the store starts empty. The names "../vestrel" and "" give null, and so does a missing data
 * folder.
 */
#include "platform/SharedObject.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/DataHomeTest.h"

namespace fl {
namespace {

namespace fs = std::filesystem;

class SharedObjectTest : public testing_support::DataHomeTest {
 protected:
  // Sorting makes the comparison independent of directory order.
  std::vector<std::string> filesInDataFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dataFolder())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(SharedObjectTest, StartsEmptyAndKeepsWhatIsFlushed) {
  auto store = SharedObject::getLocal("vestrel");
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->data(), nlohmann::json::object());
  // Opening alone writes nothing.
  EXPECT_FALSE(fs::exists(storeFile("vestrel")));

  store->data()["save"] = {{"name", "Ann \xC3\xA9"}, {"sound", -0.4}};
  ASSERT_TRUE(store->flush());

  auto reopened = SharedObject::getLocal("vestrel");
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->data(), store->data());
  // Exactly one file remains, so no extra file is left beside the record.
  EXPECT_EQ(filesInDataFolder(), std::vector<std::string>{"vestrel.json"});
}

TEST_F(SharedObjectTest, AFlushReplacesTheOldRecordWhole) {
  auto store = SharedObject::getLocal("vestrel");
  // A 100000-byte record followed by a short one: reading back only {"b": 1} shows nothing of the
  // longer content was left in the file.
  store->data()["a"] = std::string(100000, 'x');
  ASSERT_TRUE(store->flush());
  store->data() = {{"b", 1}};
  ASSERT_TRUE(store->flush());

  EXPECT_EQ(SharedObject::getLocal("vestrel")->data(), nlohmann::json({{"b", 1}}));
}

TEST_F(SharedObjectTest, AnUnusableFileIsMovedAsideAndTheStoreStartsEmpty) {
  // In order: text cut short, an array, a string, empty text, and bytes not valid as UTF-8 before
  // the braces.
  for (const std::string text : {"{\"save\": {", "[1, 2]", "\"text\"", "", "\xFF\xFE{}"}) {
    SCOPED_TRACE(text);
    // Each case starts without the folder, so the moved file is numbered 1 again.
    fs::remove_all(dataFolder());
    writeFile(storeFile("vestrel"), text);

    testing::internal::CaptureStderr();
    auto store = SharedObject::getLocal("vestrel");
    const std::string message = testing::internal::GetCapturedStderr();

    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->data(), nlohmann::json::object());
    EXPECT_EQ(readFile(dataFolder() / "vestrel.json.corrupt-1"), text);
    EXPECT_FALSE(fs::exists(storeFile("vestrel")));
    EXPECT_NE(message.find("vestrel.json.corrupt-1"), std::string::npos) << message;
  }
}

TEST_F(SharedObjectTest, AnUnreadableFileIsMovedAsideWithoutOverwritingAnEarlierOne) {
  writeFile(dataFolder() / "vestrel.json.corrupt-1", "older");
  // A folder at the store's path makes reading fail; since corrupt-1 is taken, it is moved to
  // corrupt-2.
  fs::create_directories(storeFile("vestrel"));  // reading a folder fails

  testing::internal::CaptureStderr();
  auto store = SharedObject::getLocal("vestrel");
  testing::internal::GetCapturedStderr();

  ASSERT_NE(store, nullptr);
  EXPECT_EQ(readFile(dataFolder() / "vestrel.json.corrupt-1"), "older");
  EXPECT_TRUE(fs::is_directory(dataFolder() / "vestrel.json.corrupt-2"));
  store->data()["save"] = nlohmann::json::object();
  // With the path freed, a flush succeeds.
  EXPECT_TRUE(store->flush());
}

TEST_F(SharedObjectTest, AFailedFlushReportsAndReturnsFalse) {
  auto store = SharedObject::getLocal("vestrel");
  ASSERT_NE(store, nullptr);
  fs::remove_all(dataFolder());
  // After opening, the data folder is replaced by a file, so writing has nowhere to go.
  writeFile(dataFolder(), "a file where the folder was");

  testing::internal::CaptureStderr();
  EXPECT_FALSE(store->flush());
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Could not save"), std::string::npos);
}

TEST_F(SharedObjectTest, NoStoreWithoutADataFolderOrWithABadName) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(SharedObject::getLocal("../vestrel"), nullptr);
  EXPECT_EQ(SharedObject::getLocal(""), nullptr);
  // A file as the data home means no data folder can be made.
  writeFile(root_ / "blocked", "");
  ::setenv("XDG_DATA_HOME", (root_ / "blocked").c_str(), 1);
  EXPECT_EQ(SharedObject::getLocal("vestrel"), nullptr);
  testing::internal::GetCapturedStderr();
}

}  // namespace
}  // namespace fl
