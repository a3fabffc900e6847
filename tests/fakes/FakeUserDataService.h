#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace testing_support {

// A key the service's tests scramble with: 16 printable characters, as the real one.
inline constexpr const char* kUserDataKey = "k3y-0f:16-chars!";

// A stand-in for the user-data service on 127.0.0.1 and a free port: "/geoip", "/score_list"
// and "/score_submit" read the form variable "data", undo its percent-encoding, unscramble it
// with the key and check its checksum; scores are kept in memory with the country they were
// sent with. Tests can make it slow, fail or reply with anything, and read what it was sent.
class FakeUserDataService {
 public:
  struct Received {
    std::string path;
    std::string body;   // the raw request body
    std::string query;  // unscrambled, with its "&crc=" pair
    bool checksumOk = false;
    std::map<std::string, std::string> fields;  // the pairs of query, crc excluded
  };
  // How the next replies go; every field left empty behaves normally.
  struct Behaviour {
    std::string country = "DE";
    std::optional<int> status{};            // an HTTP status instead of 200
    std::optional<std::string> rawReply{};  // sent as it is, not scrambled
    std::chrono::milliseconds delay{0};     // before replying
  };

  explicit FakeUserDataService(std::string key);
  ~FakeUserDataService();
  FakeUserDataService(const FakeUserDataService&) = delete;
  FakeUserDataService& operator=(const FakeUserDataService&) = delete;

  int port() const { return port_; }
  // "127.0.0.1:port", as VESTREL_USERDATA_HOST takes it.
  std::string host() const { return "127.0.0.1:" + std::to_string(port_); }
  void setBehaviour(const Behaviour& behaviour);
  // A score on the board id, as if it had been submitted.
  void addScore(const std::string& id, const std::string& name, int score,
                const std::string& country);
  std::vector<Received> received() const;
  // Lets every reply that waits for it go now (a delay ends early).
  void release();

  // Undoes one percent-encoding.
  static std::string percentDecode(const std::string& text);

 private:
  std::string handle(const std::string& path, const std::string& body, const std::string& data,
                     int& status);
  std::string scoreList(const std::map<std::string, std::string>& fields) const;

  struct Score {
    std::string name;
    int score = 0;
    std::string country;
  };

  std::string key_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  Behaviour behaviour_;
  std::vector<Received> received_;
  std::map<std::string, std::vector<Score>> scores_;
  bool released_ = false;
  std::condition_variable releasedSignal_;
};

}  // namespace testing_support
