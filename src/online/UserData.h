#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "online/ScoreEntry.h"
#include "online/ScoreQuery.h"
#include "online/ServiceReply.h"
#include "online/UserDataFields.h"
#include "online/UserDataSettings.h"
#include "platform/display/ListenerRegistration.h"
#include "platform/net/URLLoader.h"

namespace tavrin::online {

// The client of the user-data service: the player's country, leaderboards and score
// submissions. Every request is a form-encoded POST of one variable "data" holding the fields
// with a checksum, scrambled with the shared key; every reply is scrambled the same way.
//
// Each kind of request has its own transfer. A newer request of a kind replaces an older one
// still under way, whose caller then hears nothing; other kinds are left alone. A callback gets
// the service's reply, or nothing when the request failed, between frames.
class UserData {
 public:
  using Callback = std::function<void(const std::optional<ServiceReply>& reply)>;
  enum class RequestKind { GEO_IP, SCORE_LIST, SCORE_SUBMIT };

  explicit UserData(UserDataSettings settings = UserDataSettings::fromEnvironment());
  UserData(const UserData&) = delete;
  UserData& operator=(const UserData&) = delete;

  // The country of the caller; lang is the menu's language.
  void geoIP(const std::string& lang, Callback callback);
  void submitScore(const ScoreEntry& entry, Callback callback);
  void listScore(const ScoreQuery& query, Callback callback);
  // Cancels every request under way; their callers hear nothing.
  void close();
  // Whether a request of the kind is under way.
  bool busy(RequestKind kind) const { return flight(kind).loader != nullptr; }

  // The value of the variable "data" for the fields: "name=value" pairs joined by "&" with
  // "&crc=" and the sum of their bytes, scrambled with key, percent-encoded. Values lose what
  // would split a pair or a leaderboard row: "&", "=", ";", "," and control characters.
  static std::string setParams(const UserDataFields& fields, const std::string& key);

 private:
  struct Flight {
    std::shared_ptr<fl::URLLoader> loader;
    Callback callback;
    fl::ListenerRegistration complete;
    fl::ListenerRegistration failure;
  };

  void request(RequestKind kind, const std::string& path, const UserDataFields& fields,
               Callback callback);
  void ok(RequestKind kind);
  void fail(RequestKind kind);
  Flight& flight(RequestKind kind) { return flights_[static_cast<std::size_t>(kind)]; }
  const Flight& flight(RequestKind kind) const { return flights_[static_cast<std::size_t>(kind)]; }

  UserDataSettings settings_;
  std::array<Flight, 3> flights_;
};

}  // namespace tavrin::online
