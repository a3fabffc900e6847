/*
 * Answers the three user-data paths like the real service and keeps submitted scores in memory.
 * Every handler runs handle, which records the request under mutex_ and may then wait on
 * releasedSignal_ for the behaviour's delay; release and the destructor end such waits early.
 * Replies go through the same key and Tools::xor_ call that unscramble the request, unless a raw
 * reply is set.
 */
#include "fakes/FakeUserDataService.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "core/Tools.h"
#include "fakes/LocalServer.h"

namespace testing_support {

namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Splits on '&' and keeps the name=value pairs. A piece without '=' is dropped, and a repeated
// name keeps its last value, so "a=1&b&a=2" gives {a: 2}.
std::map<std::string, std::string> pairsOf(const std::string& query) {
  std::map<std::string, std::string> pairs;
  std::size_t start = 0;
  while (start <= query.size()) {
    std::size_t end = query.find('&', start);
    if (end == std::string::npos) end = query.size();
    const std::string pair = query.substr(start, end - start);
    const std::size_t equals = pair.find('=');
    if (equals != std::string::npos) pairs[pair.substr(0, equals)] = pair.substr(equals + 1);
    start = end + 1;
  }
  return pairs;
}

// The checksum is the decimal sum of the unsigned byte values before the last "&crc=".
// "a=1&crc=207" holds, since 97 + 61 + 49 = 207. The text after it must match exactly, so leading
// zeros fail.
bool checksumHolds(const std::string& query) {
  const std::size_t at = query.rfind("&crc=");
  if (at == std::string::npos) return false;
  unsigned long sum = 0;
  for (std::size_t i = 0; i < at; ++i) sum += static_cast<unsigned char>(query[i]);
  return query.substr(at + 5) == std::to_string(sum);
}

}  // namespace

FakeUserDataService::FakeUserDataService(std::string key)
    : key_(std::move(key)), server_(std::make_unique<httplib::Server>()) {
  for (const char* path : {"/geoip", "/score_list", "/score_submit"}) {
    server_->Post(path, [this, path](const httplib::Request& request, httplib::Response& response) {
      int status = 200;
      const std::string reply = handle(path, request.body, request.get_param_value("data"), status);
      response.status = status;
      response.set_content(reply, "text/plain");
    });
  }
  port_ = startLocalServer(*server_, thread_);
}

FakeUserDataService::~FakeUserDataService() {
  // Waiting handlers are woken first; otherwise a reply held by a delay could keep the stop
  // waiting until that delay ends.
  release();
  stopLocalServer(*server_, thread_);
}

void FakeUserDataService::setBehaviour(const Behaviour& behaviour) {
  std::lock_guard lock(mutex_);
  behaviour_ = behaviour;
  released_ = false;
}

void FakeUserDataService::addScore(const std::string& id, const std::string& name, int score,
                                   const std::string& country) {
  std::lock_guard lock(mutex_);
  scores_[id].push_back({name, score, country});
}

std::vector<FakeUserDataService::Received> FakeUserDataService::received() const {
  std::lock_guard lock(mutex_);
  return received_;
}

void FakeUserDataService::release() {
  {
    std::lock_guard lock(mutex_);
    released_ = true;
  }
  releasedSignal_.notify_all();
}

std::string FakeUserDataService::percentDecode(const std::string& text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only a '%' followed by two hex digits is decoded; anything else, '+' included, is copied as
    // it is. So "%41b" becomes "Ab" and "%4" stays "%4".
    if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
        hexValue(text[i + 2]) >= 0) {
      decoded += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

std::string FakeUserDataService::handle(const std::string& path, const std::string& body,
                                        const std::string& data, int& status) {
  Received got;
  got.path = path;
  got.body = body;
  got.query = tavrin::core::Tools::xor_(percentDecode(data), key_);
  got.checksumOk = checksumHolds(got.query);
  got.fields = pairsOf(got.query);
  got.fields.erase("crc");
  std::unique_lock lock(mutex_);
  received_.push_back(got);
  // The behaviour is copied under the lock, so a setBehaviour during the wait does not change this
  // reply. wait_for unlocks mutex_ while it waits, so other requests and test calls can go on.
  const Behaviour behaviour = behaviour_;
  if (behaviour.delay.count() > 0) {
    releasedSignal_.wait_for(lock, behaviour.delay, [this] { return released_; });
  }
  if (behaviour.status) status = *behaviour.status;
  if (behaviour.rawReply) return *behaviour.rawReply;
  // A damaged request is refused.
  std::string reply = "fail";
  if (got.checksumOk && path == "/geoip") {
    reply = behaviour.country;
  } else if (got.checksumOk && path == "/score_submit") {
    const auto& f = got.fields;
    int score = 0;
    const std::string scoreText = f.count("score") ? f.at("score") : "";
    const auto parsed =
        std::from_chars(scoreText.data(), scoreText.data() + scoreText.size(), score);
    // A submit needs an id, a name and a score that parses as an int. A missing country is stored
    // as "null".
    if (f.count("id") && f.count("name") && parsed.ec == std::errc() && !scoreText.empty()) {
      const auto country = f.find("country");
      scores_[f.at("id")].push_back(
          {f.at("name"), score, country == f.end() ? "null" : country->second});
      reply = "ok";
    }
  } else if (got.checksumOk) {
    reply = scoreList(got.fields);
  }
  return tavrin::core::Tools::xor_(reply, key_);
}

std::string FakeUserDataService::scoreList(const std::map<std::string, std::string>& fields) const {
  const auto board = fields.find("id");
  if (board == fields.end()) return "fail";
  std::string reply = "1700000000";
  const auto found = scores_.find(board->second);
  if (found == scores_.end()) return reply;
  auto rows = found->second;
  // The stable sort puts higher scores first and keeps equal scores in the order they arrived. For
  // example, A 5, C 9 and B 9 added in that order are listed as C, B, A.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const Score& a, const Score& b) { return a.score > b.score; });
  for (const Score& row : rows) {
    reply += ";" + row.name + "," + std::to_string(row.score) + "," + row.country + ",1700000000,7";
  }
  return reply;
}

}  // namespace testing_support
