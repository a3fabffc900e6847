/*
 * Runs the user-data requests. geoIP, submitScore and listScore turn their input into fields and
 * hand them to request. request scrambles the fields with setParams, stores a Flight for the
 * request's kind and starts the loader. ok or fail then clears that Flight and passes the result
 * to the stored callback. Each kind has one slot in flights_, so a new request replaces the
 * previous one of its kind.
 */
#include "online/UserData.h"

#include <exception>
#include <utility>

#include "core/Tools.h"
#include "online/OnlineDevice.h"
#include "platform/net/IOErrorEvent.h"
#include "platform/net/URLVariables.h"

namespace tavrin::online {

namespace {

// C0 controls, DEL, and the C1 controls as UTF-8 (C2 80 to C2 9F) go; the rest stays.
std::string cleanValue(const std::string& value) {
  std::string clean;
  clean.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    const auto byte = static_cast<unsigned char>(value[i]);
    // Both bytes of a C1 control go together, but a lone 0xC2 at the end is kept.
    if (byte == 0xC2 && i + 1 < value.size()) {
      const auto next = static_cast<unsigned char>(value[i + 1]);
      if (next >= 0x80 && next <= 0x9F) {
        ++i;
        continue;
      }
    }
    const bool dropped =
        byte < 0x20 || byte == 0x7F || byte == '&' || byte == '=' || byte == ';' || byte == ',';
    if (!dropped) clean += value[i];
  }
  return clean;
}

}  // namespace

UserData::UserData(UserDataSettings settings) : settings_(std::move(settings)) {}

void UserData::geoIP(const std::string& lang, Callback callback) {
  request(RequestKind::GEO_IP, "/geoip",
          {{"name", OnlineDevice::DEVICE},
           {"lang", lang},
           {"ver", std::to_string(OnlineDevice::VERSION)}},
          std::move(callback));
}

void UserData::submitScore(const ScoreEntry& entry, Callback callback) {
  request(RequestKind::SCORE_SUBMIT, "/score_submit", entry.fields(), std::move(callback));
}

void UserData::listScore(const ScoreQuery& query, Callback callback) {
  request(RequestKind::SCORE_LIST, "/score_list", query.fields(), std::move(callback));
}

void UserData::close() {
  for (Flight& flight : flights_) flight = Flight{};
}

std::string UserData::setParams(const UserDataFields& fields, const std::string& key) {
  std::string query;
  for (const auto& [name, value] : fields) {
    if (!query.empty()) query += '&';
    query += name + '=' + cleanValue(value);
  }
  unsigned long sum = 0;
  for (const char c : query) sum += static_cast<unsigned char>(c);
  // The sum is taken over the joined pairs alone, before scrambling: "id=7" sums 105+100+61+55 =
  // 321, giving "id=7&crc=321".
  query += "&crc=" + std::to_string(sum);
  return fl::URLVariables::escape(core::Tools::xor_(query, key));
}

void UserData::request(RequestKind kind, const std::string& path, const UserDataFields& fields,
                       Callback callback) {
  Flight& current = flight(kind);
  // Replacing the Flight drops the old loader, listeners and callback, so a reply to the older
  // request never reaches its caller.
  current = Flight{};  // the older request of this kind, if any, is cancelled
  fl::URLRequest request;
  // With a bad setting the URL is empty, and the request fails as an unreachable service does.
  request.url = settings_.baseUrl() ? *settings_.baseUrl() + path : std::string();
  request.data.set("data", setParams(fields, settings_.key()));
  auto loader = std::make_shared<fl::URLLoader>();
  current.complete =
      loader->addEventListener(fl::Event::COMPLETE, this, [this, kind](fl::Event&) { ok(kind); });
  current.failure = loader->addEventListener(fl::IOErrorEvent::IO_ERROR, this,
                                             [this, kind](fl::Event&) { fail(kind); });
  current.loader = loader;
  // The callback is stored before load, so a failure thrown by load still reaches it through fail.
  current.callback = std::move(callback);
  try {
    loader->load(request);
  } catch (const std::exception&) {
    fail(kind);
  }
}

void UserData::ok(RequestKind kind) {
  Flight& done = flight(kind);
  ServiceReply reply =
      ServiceReply::fromText(core::Tools::xor_(done.loader->data(), settings_.key()));
  // The callback is moved out and the Flight cleared before the call. A callback that starts a new
  // request of the same kind then keeps its new Flight.
  Callback callback = std::move(done.callback);
  done = Flight{};
  if (callback) callback(reply);
}

void UserData::fail(RequestKind kind) {
  Callback callback = std::move(flight(kind).callback);
  flight(kind) = Flight{};
  if (callback) callback(std::nullopt);
}

}  // namespace tavrin::online
