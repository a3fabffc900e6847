/*
 * Parses a space-separated pattern into notes. Each token is a rest ".", a tie "-", a drum hit, or
 * a chord of scale degrees, optionally followed by ":n" for its length in steps. "|" bar marks and
 * empty tokens are skipped. steps_ counts the steps read so far, and each new note starts at that
 * count.
 */
#include "audio/Pattern.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

namespace assetgen::audio {

namespace {

constexpr double kNormal = 0.8;
constexpr double kAccent = 1.0;
constexpr double kSoft = 0.5;

[[noreturn]] void fail(std::string_view token) {
  throw std::invalid_argument("pattern: cannot read \"" + std::string(token) + "\"");
}

int readNumber(std::string_view text, std::string_view token) {
  int value = 0;
  // from_chars must consume the whole text, so "3x" and an empty string both fail.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) fail(token);
  return value;
}

PatternNote::Pitch readPitch(std::string_view text, std::string_view token) {
  PatternNote::Pitch pitch;
  // A trailing '#' raises the degree one semitone and a trailing 'b' lowers it one. For example,
  // "4b" gives degree 4 at -1.
  if (!text.empty() && (text.back() == '#' || text.back() == 'b')) {
    pitch.semitones = text.back() == '#' ? 1 : -1;
    text.remove_suffix(1);
  }
  pitch.degree = readNumber(text, token);
  return pitch;
}

}  // namespace

Pattern::Pattern(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    const std::string_view token = text.substr(start, end - start);
    if (!token.empty() && token != "|") read(token);
    start = end + 1;
  }
}

void Pattern::read(std::string_view token) {
  std::string_view body = token;
  int length = 1;
  if (const std::size_t colon = token.find(':'); colon != std::string_view::npos) {
    body = token.substr(0, colon);
    length = readNumber(token.substr(colon + 1), token);
    // A length below 1, such as ":0", is rejected.
    if (length < 1) fail(token);
  }
  if (body == ".") {
    steps_ += length;
    return;
  }
  if (body == "-") {
    // A tie must directly follow a note that ends at the current step. "2:2 -" gives one note
    // three steps long, while "2 . -" throws.
    if (notes_.empty() || notes_.back().step + notes_.back().length != steps_) fail(token);
    notes_.back().length += length;
    steps_ += length;
    return;
  }
  PatternNote note;
  note.step = steps_;
  note.length = length;
  // A drum hit carries one default pitch, and its letter picks the velocity: X is accented, o is
  // soft.
  if (body == "x" || body == "X" || body == "o") {
    note.pitches.push_back({});
    note.velocity = body == "X" ? kAccent : body == "o" ? kSoft : kNormal;
  } else {
    note.velocity = kNormal;
    if (!body.empty() && (body.back() == '!' || body.back() == '?')) {
      note.velocity = body.back() == '!' ? kAccent : kSoft;
      body.remove_suffix(1);
    }
    // "*" is shorthand for the triad on degrees 0, 2 and 4.
    if (body == "*") body = "0+2+4";
    std::size_t from = 0;
    // The <= bound means a trailing or doubled '+' produces an empty pitch text, which readNumber
    // rejects.
    while (from <= body.size()) {
      const std::size_t plus = std::min(body.find('+', from), body.size());
      note.pitches.push_back(readPitch(body.substr(from, plus - from), token));
      from = plus + 1;
    }
  }
  notes_.push_back(note);
  steps_ += length;
}

}  // namespace assetgen::audio
