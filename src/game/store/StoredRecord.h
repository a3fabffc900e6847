#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/store/DroppedValues.h"

namespace tavrin::game {

// Typed reading of one record read back from storage, where any value may be missing or wrong.
// Each reader gives the value when it is present and sound, the fallback when it is present but
// unsound (noted as dropped), and nothing when it is missing or null.
class StoredRecord {
 public:
  // label names the record in the notes of what was dropped, e.g. "setting".
  StoredRecord(const nlohmann::json& record, std::string label, DroppedValues& dropped);

  // The raw value under key; null when it is missing or null (or the record is no object).
  const nlohmann::json* value(std::string_view key) const;
  bool has(std::string_view key) const { return value(key) != nullptr; }

  std::optional<int> integer(std::string_view key, int min, int max,
                             std::optional<int> fallback) const;
  // A finite number in [min, max].
  std::optional<double> number(std::string_view key, double min, double max,
                               std::optional<double> fallback) const;
  std::optional<std::string> text(std::string_view key,
                                  const std::function<bool(const std::string&)>& valid,
                                  std::optional<std::string> fallback) const;

  // A text of at most `letters` characters of well-formed UTF-8. A longer or malformed one is
  // cut before its first bad byte and its letter after `letters` (noted as dropped).
  std::optional<std::string> cutText(std::string_view key, std::size_t letters,
                                     std::optional<std::string> fallback) const;

  // Notes every key of the record that is not among known: writing the record back drops it.
  void noteUnknownKeys(std::initializer_list<std::string_view> known) const;

  // Whether json is an integer in [min, max].
  static bool isIntegerIn(const nlohmann::json& json, int min, int max);

 private:
  template <class T>
  std::optional<T> checked(std::string_view key, std::optional<T> sound,
                           std::optional<T> fallback) const;

  const nlohmann::json& record_;
  std::string label_;
  DroppedValues& dropped_;
};

}  // namespace tavrin::game
