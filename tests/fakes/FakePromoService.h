#pragma once

#include <cstdint>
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

// A stand-in for the cross-promotion service on 127.0.0.1 and a free port of its own: "/info"
// replies the list it was given, "/png" the picture of the form variable "id" (404 when it has
// none), "/click" "ok". Tests read what it was sent and how often.
class FakePromoService {
 public:
  struct Received {
    std::string path;
    std::string body;                                // the raw request body
    std::multimap<std::string, std::string> params;  // the form variables, decoded
  };

  FakePromoService();
  ~FakePromoService();
  FakePromoService(const FakePromoService&) = delete;
  FakePromoService& operator=(const FakePromoService&) = delete;

  int port() const { return port_; }
  // "127.0.0.1:port", as VESTREL_PROMO_HOST takes it.
  std::string host() const { return "127.0.0.1:" + std::to_string(port_); }
  // The reply of "/info", or an HTTP status instead when given.
  void setList(std::string list, std::optional<int> status = std::nullopt);
  // The bytes "/png" sends for id.
  void setPicture(const std::string& id, std::string bytes);
  std::vector<Received> received() const;
  std::size_t count(const std::string& path) const;

  // A PNG picture of one colour (0xAARRGGBB).
  static std::string png(int width, int height, std::uint32_t argb);

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::string list_;
  std::optional<int> listStatus_;
  std::map<std::string, std::string> pictures_;
  std::vector<Received> received_;
};

}  // namespace testing_support
