/*
 * Checks SharedObject::getLocal and flush, which keep a named JSON object in a file in the
 * per-user data folder. The tests cover what survives a reopen. Unusable files are renamed to
 * numbered .corrupt-N siblings and the store starts empty. A flush replaces the file whole, even
 * when a write fails or the writer is killed. Leftover .tmp- files of dead writers are removed,
 * and those still locked are kept. Processes are forked and killed to stand for other copies of
 * the game.
 */
#include "platform/files/SharedObject.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "support/DataHomeTest.h"
#include "support/FileSizeLimit.h"
#include "support/OpenFileLimit.h"

namespace fl {
namespace {

namespace fs = std::filesystem;

class SharedObjectTest : public testing_support::DataHomeTest {
 protected:
  // Sorted names, so a whole listing can be compared, with no temporary or moved-aside files
  // hiding in it.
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
  // Opening a store that has never been flushed creates no file.
  EXPECT_FALSE(fs::exists(storeFile("vestrel")));

  store->data()["save"] = {{"name", "Ann \xC3\xA9"}, {"sound", -0.4}};
  ASSERT_EQ(store->flush(), std::error_code());

  auto reopened = SharedObject::getLocal("vestrel");
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->data(), store->data());
  // The folder holds the store file alone, with nothing left over from the write.
  EXPECT_EQ(filesInDataFolder(), std::vector<std::string>{"vestrel.json"});
}

TEST_F(SharedObjectTest, AFlushReplacesTheOldRecordWhole) {
  auto store = SharedObject::getLocal("vestrel");
  // A first record of about 100000 bytes, so a shorter second record would leave a tail behind if
  // the file were overwritten in place.
  store->data()["a"] = std::string(100000, 'x');
  ASSERT_EQ(store->flush(), std::error_code());
  store->data() = {{"b", 1}};
  ASSERT_EQ(store->flush(), std::error_code());

  EXPECT_EQ(SharedObject::getLocal("vestrel")->data(), nlohmann::json({{"b", 1}}));
}

TEST_F(SharedObjectTest, AnUnusableFileIsMovedAsideAndTheStoreStartsEmpty) {
  // A cut-off object, an array, a string, an empty file and bytes that do not parse. Each is
  // either unreadable or not a JSON object.
  for (const std::string text : {"{\"save\": {", "[1, 2]", "\"text\"", "", "\xFF\xFE{}"}) {
    SCOPED_TRACE(text);
    // Clearing the folder each time means every case's file is the first moved aside, under
    // .corrupt-1.
    fs::remove_all(dataFolder());
    writeFile(storeFile("vestrel"), text);

    testing::internal::CaptureStderr();
    auto store = SharedObject::getLocal("vestrel");
    const std::string message = testing::internal::GetCapturedStderr();

    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->data(), nlohmann::json::object());
    // The moved-aside copy keeps the bytes exactly as they were.
    EXPECT_EQ(readFile(dataFolder() / "vestrel.json.corrupt-1"), text);
    EXPECT_FALSE(fs::exists(storeFile("vestrel")));
    // The warning names the moved file, so the lost data can be found.
    EXPECT_NE(message.find("vestrel.json.corrupt-1"), std::string::npos) << message;
  }
}

TEST_F(SharedObjectTest, AnUnreadableFileIsMovedAsideWithoutOverwritingAnEarlierOne) {
  writeFile(dataFolder() / "vestrel.json.corrupt-1", "older");
  // A folder at the store's path cannot be read as a file, yet it can still be renamed aside.
  fs::create_directories(storeFile("vestrel"));  // reading a folder fails

  testing::internal::CaptureStderr();
  auto store = SharedObject::getLocal("vestrel");
  testing::internal::GetCapturedStderr();

  ASSERT_NE(store, nullptr);
  EXPECT_EQ(readFile(dataFolder() / "vestrel.json.corrupt-1"), "older");
  // With .corrupt-1 taken, the next free number is used.
  EXPECT_TRUE(fs::is_directory(dataFolder() / "vestrel.json.corrupt-2"));
  store->data()["save"] = nlohmann::json::object();
  // With the folder gone from the store's path, the first flush writes there.
  EXPECT_EQ(store->flush(), std::error_code());
}

TEST_F(SharedObjectTest, AFailedFlushSaysWhy) {
  auto store = SharedObject::getLocal("vestrel");
  ASSERT_NE(store, nullptr);
  fs::remove_all(dataFolder());
  // The store was opened while its folder existed; the folder has since been replaced by a file.
  writeFile(dataFolder(), "a file where the folder was");

  testing::internal::CaptureStderr();
  EXPECT_EQ(store->flush(), std::errc::not_a_directory);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Could not save"), std::string::npos);
}

// As on a full disk: the write stops halfway.
TEST_F(SharedObjectTest, AFlushThatFailsHalfwayKeepsTheLastRecordAndTheNextWritesTheNewOneWhole) {
  auto store = SharedObject::getLocal("vestrel");
  store->data()["a"] = 1;
  ASSERT_EQ(store->flush(), std::error_code());
  const std::string before = readFile(storeFile("vestrel"));
  store->data()["b"] = std::string(100000, 'x');

  testing::internal::CaptureStderr();
  {
    // The limit holds only inside this block. The 100000-character record is far over 4096 bytes.
    testing_support::FileSizeLimit full(4096);
    EXPECT_EQ(store->flush(), std::errc::file_too_large);
    // A second failing flush must also leave no partial file behind.
    EXPECT_EQ(store->flush(), std::errc::file_too_large);
  }
  const std::string message = testing::internal::GetCapturedStderr();

  EXPECT_NE(message.find("File too large"), std::string::npos) << message;
  // The file on disk is unchanged byte for byte by the failed flushes.
  EXPECT_EQ(readFile(storeFile("vestrel")), before);
  EXPECT_EQ(filesInDataFolder(), std::vector<std::string>{"vestrel.json"});
  // Once the limit is lifted, the same data flushes whole.
  ASSERT_EQ(store->flush(), std::error_code());
  EXPECT_EQ(SharedObject::getLocal("vestrel")->data(), store->data());
}

TEST_F(SharedObjectTest, NoStoreWithoutADataFolderOrWithABadName) {
  testing::internal::CaptureStderr();
  // A name that climbs out of the folder, and an empty name, give no store.
  EXPECT_EQ(SharedObject::getLocal("../vestrel"), nullptr);
  EXPECT_EQ(SharedObject::getLocal(""), nullptr);
  writeFile(root_ / "blocked", "");
  ::setenv("XDG_DATA_HOME", (root_ / "blocked").c_str(), 1);
  EXPECT_EQ(SharedObject::getLocal("vestrel"), nullptr);
  testing::internal::GetCapturedStderr();
}

TEST_F(SharedObjectTest, AFileThatCannotBeOpenedNowStaysAndIsNotWrittenOver) {
  if (!testing_support::OpenFileLimit::worksHere()) GTEST_SKIP() << "no descriptors to spare";
  writeFile(storeFile("vestrel"), R"({"save":{}})");

  testing::internal::CaptureStderr();
  std::shared_ptr<SharedObject> store;
  {
    testing_support::OpenFileLimit noMoreFiles;
    store = SharedObject::getLocal("vestrel");
  }
  const std::string message = testing::internal::GetCapturedStderr();

  // A store file that cannot be opened for now gives no store at all, instead of an empty one that
  // a flush would write over.
  EXPECT_EQ(store, nullptr);
  EXPECT_NE(message.find("Too many open files"), std::string::npos) << message;
  // The file was not moved aside.
  EXPECT_EQ(filesInDataFolder(), std::vector<std::string>{"vestrel.json"});
}

TEST_F(SharedObjectTest, NoneButRegularFilesAreReadAndThoseAreMovedAside) {
  fs::create_directories(dataFolder());
  // The link leads to a device, which must not be read. It is the link itself that gets moved
  // aside.
  fs::create_symlink("/dev/zero", storeFile("vestrel"));

  testing::internal::CaptureStderr();
  auto store = SharedObject::getLocal("vestrel");
  const std::string message = testing::internal::GetCapturedStderr();

  ASSERT_NE(store, nullptr);
  EXPECT_NE(message.find("not a regular file"), std::string::npos) << message;
  EXPECT_EQ(fs::read_symlink(dataFolder() / "vestrel.json.corrupt-1"), "/dev/zero");
}

TEST_F(SharedObjectTest, ASymlinkedStoreIsWrittenThroughAndStaysALink) {
  writeFile(root_ / "elsewhere.json", R"({"a":1})");
  fs::create_directories(dataFolder());
  fs::create_symlink(root_ / "elsewhere.json", storeFile("vestrel"));

  auto store = SharedObject::getLocal("vestrel");
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->data(), nlohmann::json({{"a", 1}}));
  store->data()["a"] = 2;
  ASSERT_EQ(store->flush(), std::error_code());

  // The flush writes through the link into its target and does not replace the link with a plain
  // file.
  EXPECT_TRUE(fs::is_symlink(storeFile("vestrel")));
  EXPECT_EQ(nlohmann::json::parse(readFile(root_ / "elsewhere.json")), store->data());
}

TEST_F(SharedObjectTest, TheFileAsReadIsKeptOnceBeforeTheFirstWriteThatDropsSomething) {
  const std::string original = R"({"save":{"sound":"loud"}})";
  writeFile(storeFile("vestrel"), original);
  auto store = SharedObject::getLocal("vestrel");

  testing::internal::CaptureStderr();
  // Asks for the file as read to be kept, giving the reason that is printed when that happens.
  store->keepOriginal("setting \"sound\"");
  store->data()["save"] = nlohmann::json::object();
  ASSERT_EQ(store->flush(), std::error_code());
  // The second flush must not make another copy, since only .corrupt-1 should exist.
  ASSERT_EQ(store->flush(), std::error_code());
  const std::string message = testing::internal::GetCapturedStderr();

  EXPECT_NE(message.find("setting \"sound\""), std::string::npos) << message;
  EXPECT_EQ(readFile(dataFolder() / "vestrel.json.corrupt-1"), original);
  EXPECT_EQ(filesInDataFolder(),
            (std::vector<std::string>{"vestrel.json", "vestrel.json.corrupt-1"}));
}

TEST_F(SharedObjectTest, TemporaryFilesOfKilledWritersAreRemovedAtStart) {
  fs::create_directories(dataFolder());
  const std::string prefix = storeFile("vestrel").string() + ".tmp-";
  // Writers killed in the middle of a write, each holding its lock to the end.
  for (int writer = 0; writer < 3; ++writer) {
    // Each child makes a temporary file with the store's prefix, locks it, writes part of a record
    // and kills itself. The lock ends with the process, and the file stays.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      std::string name = prefix + "XXXXXX";
      const int fd = ::mkstemp(name.data());
      ::flock(fd, LOCK_EX);
      // One hundred thousand '{' characters: half a record that could never parse.
      const std::string half(100000, '{');
      if (::write(fd, half.data(), half.size()) < 0) ::_exit(1);
      ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
  }
  // A writer that is still at work.
  std::string busy = prefix + "XXXXXX";
  // A flock held on another open file in this same process still conflicts, so this file stands
  // for a writer that is alive.
  const int busyFd = ::mkstemp(busy.data());
  ::flock(busyFd, LOCK_EX);
  // Three dead writers' files plus the busy one.
  ASSERT_EQ(filesInDataFolder().size(), 4u);

  ASSERT_NE(SharedObject::getLocal("vestrel"), nullptr);

  // Only the locked file survives the start; the three unlocked ones are removed.
  EXPECT_EQ(filesInDataFolder(), std::vector<std::string>{fs::path(busy).filename().string()});
  ::close(busyFd);
}

TEST_F(SharedObjectTest, AWriterKilledAtAnyPointLeavesTheLastWholeRecord) {
  // Each record is large enough that its write takes a while; its "n" tells which it was.
  const auto record = [](int n) {
    // About 200000 bytes per record, so a kill is likely to land in the middle of a write.
    return nlohmann::json{{"n", n}, {"fill", std::string(200000, char('a' + n % 26))}};
  };
  // A fixed seed makes the kill times the same on every run.
  std::mt19937 random(20261214);
  std::uniform_int_distribution<int> delayUs(0, 30000);
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      auto store = SharedObject::getLocal("vestrel");
      // Each round carries on numbering from the record the last round left.
      const int first = store->data().value("n", 0);
      for (int n = first + 1;; ++n) {
        store->data() = record(n);
        // A failing flush ends the child with status 1, which the WIFSIGNALED check below reports.
        if (store->flush()) ::_exit(1);
      }
    }
    ::usleep(static_cast<useconds_t>(delayUs(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed on its own";

    testing::internal::CaptureStderr();
    const auto store = SharedObject::getLocal("vestrel");
    // A write cut off at any point must leave nothing to move aside and no warning.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_NE(store, nullptr);
    // Possible only in a round where no flush has yet finished, so there is no record.
    if (store->data().empty()) continue;  // killed before its first write ended
    const int n = store->data().value("n", -1);
    // The record read back must equal record(n) in full, fill included: the last write that
    // finished, not a mix of two.
    EXPECT_EQ(store->data(), record(n));
  }
  // No round may have caused a file to be moved aside.
  for (const auto& name : filesInDataFolder()) {
    EXPECT_EQ(name.find("corrupt"), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace fl
