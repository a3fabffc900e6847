#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin::online {

// A leaderboard reply read: "now;row;row;..." where a row is "name,score,country,time,device".
// Whatever the service sends, the result is bounded: at most MAX_ROWS rows, names of at most
// NAME_LETTERS letters, numbers only when they fit. The country code is kept as sent (the row
// decides which flag it shows). A row that is not UTF-8 is left out.
class ScoreReply {
 public:
  static constexpr std::size_t MAX_ROWS = 50;  // as many as the menu asks for
  static constexpr std::size_t NAME_LETTERS = 24;

  struct Row {
    std::string name;
    std::optional<int> score;
    std::optional<std::string> flag;   // the country field as sent; none when the row has none
    std::optional<std::int64_t> time;  // seconds, as the service counts them
    std::optional<int> device;
  };

  // The service's time, 0 when the reply does not start with a number.
  std::int64_t now() const { return now_; }
  const std::vector<Row>& rows() const { return rows_; }

  static ScoreReply parse(std::string_view reply);

  // The integer at the start of text, read as a script runtime reads one: white space and a
  // sign may come first, "0x" introduces hexadecimal, digits count up to the first other
  // character. Nothing when there is no digit or the number does not fit.
  static std::optional<std::int64_t> toInteger(std::string_view text);

 private:
  std::int64_t now_ = 0;
  std::vector<Row> rows_;
};

}  // namespace tavrin::online
