/*
 * Typed, checked reading of one JSON record from storage. Each reader finds the raw value through
 * value(), tests its type and range, and hands the result to checked(). checked() chooses between
 * the value, nothing and the fallback, and notes any drop. cutText alone repairs a bad string
 * instead of replacing it.
 */
#include "game/store/StoredRecord.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/text/Utf8.h"

namespace tavrin::game {

// Keeps references to record and dropped, so both must outlive this reader.
StoredRecord::StoredRecord(const nlohmann::json& record, std::string label, DroppedValues& dropped)
    : record_(record), label_(std::move(label)), dropped_(dropped) {}

const nlohmann::json* StoredRecord::value(std::string_view key) const {
  if (!record_.is_object()) return nullptr;
  const auto found = record_.find(key);
  // A JSON null counts as missing, so it stays unset instead of being noted as dropped.
  if (found == record_.end() || found->is_null()) return nullptr;
  return &*found;
}

template <class T>
std::optional<T> StoredRecord::checked(std::string_view key, std::optional<T> sound,
                                       std::optional<T> fallback) const {
  // There are three outcomes. A valid value is returned. A missing key gives an empty optional,
  // not the fallback. Only a present, invalid value is noted and replaced by fallback.
  if (sound || !has(key)) return sound;
  dropped_.add(label_ + " \"" + std::string(key) + "\"");
  return fallback;
}

void StoredRecord::noteUnknownKeys(std::initializer_list<std::string_view> known) const {
  if (!record_.is_object()) return;
  for (const auto& [key, value] : record_.items()) {
    if (std::find(known.begin(), known.end(), key) == known.end()) {
      dropped_.add(label_ + " \"" + key + "\"");
    }
  }
}

// Floats fail here, even 3.0, although number() accepts them.
bool StoredRecord::isIntegerIn(const nlohmann::json& json, int min, int max) {
  if (!json.is_number_integer()) return false;
  // Example: an unsigned 5 passes for [-1, 10]. When max is negative, no unsigned value can pass.
  if (json.is_number_unsigned()) {
    // Above INT64_MAX an unsigned value would wrap if read as signed.
    const auto number = json.get<std::uint64_t>();
    return max >= 0 && number <= static_cast<std::uint64_t>(max) &&
           static_cast<std::int64_t>(number) >= min;
  }
  const auto number = json.get<std::int64_t>();
  return number >= min && number <= max;
}

std::optional<int> StoredRecord::integer(std::string_view key, int min, int max,
                                         std::optional<int> fallback) const {
  const nlohmann::json* stored = value(key);
  std::optional<int> sound;
  if (stored != nullptr && isIntegerIn(*stored, min, max)) sound = stored->get<int>();
  return checked(key, sound, fallback);
}

std::optional<double> StoredRecord::number(std::string_view key, double min, double max,
                                           std::optional<double> fallback) const {
  const nlohmann::json* stored = value(key);
  std::optional<double> sound;
  // Integers pass too and are read as double. NaN or infinity counts as invalid.
  if (stored != nullptr && stored->is_number()) {
    const auto number = stored->get<double>();
    if (std::isfinite(number) && number >= min && number <= max) sound = number;
  }
  return checked(key, sound, fallback);
}

std::optional<std::string> StoredRecord::text(std::string_view key,
                                              const std::function<bool(const std::string&)>& valid,
                                              std::optional<std::string> fallback) const {
  const nlohmann::json* stored = value(key);
  std::optional<std::string> sound;
  // valid only ever sees strings; a value of any other type takes the fallback.
  if (stored != nullptr && stored->is_string() && valid(stored->get<std::string>())) {
    sound = stored->get<std::string>();
  }
  return checked(key, sound, std::move(fallback));
}

std::optional<std::string> StoredRecord::cutText(std::string_view key, std::size_t letters,
                                                 std::optional<std::string> fallback) const {
  const nlohmann::json* stored = value(key);
  // A missing or null key gives no value. Any other non-string is noted and takes the fallback.
  if (stored == nullptr || !stored->is_string()) return checked<std::string>(key, {}, fallback);
  const auto& text = stored->get_ref<const std::string&>();
  const std::string_view kept = fl::Utf8::validPrefix(text, letters);
  // A cut string is kept, not replaced by the fallback: a 30-letter name with letters 24 comes
  // back as its first 24 letters, plus one note.
  if (kept.size() < text.size()) {
    dropped_.add(label_ + " \"" + std::string(key) + "\" (cut to " + std::to_string(letters) +
                 " letters of UTF-8)");
  }
  return std::string(kept);
}

}  // namespace tavrin::game
