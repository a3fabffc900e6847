#include "platform/first/TextWrap.h"

#include <string_view>
#include <vector>

namespace fl {
namespace {

// Characters, not bytes: a continuation byte of UTF-8 takes no column.
std::size_t columnsOf(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// The bytes of `text` that fill at most `columns` characters.
std::size_t bytesOfColumns(std::string_view text, std::size_t columns) {
  std::size_t bytes = 0;
  for (std::size_t taken = 0; bytes < text.size(); ++bytes) {
    if ((static_cast<unsigned char>(text[bytes]) & 0xC0) != 0x80 && taken++ == columns) break;
  }
  return bytes;
}

// A word cut into pieces of at most `columns` characters, each ending after a '/' where one is.
std::vector<std::string_view> piecesOf(std::string_view word, std::size_t columns) {
  std::vector<std::string_view> pieces;
  while (columnsOf(word) > columns) {
    std::size_t cut = bytesOfColumns(word, columns);
    const std::size_t slash = word.substr(0, cut).rfind('/');
    if (slash != std::string_view::npos && slash > 0) cut = slash + 1;
    pieces.push_back(word.substr(0, cut));
    word.remove_prefix(cut);
  }
  pieces.push_back(word);
  return pieces;
}

void wrapLine(std::string_view line, std::size_t columns, std::string& out) {
  std::size_t used = 0;
  while (!line.empty()) {
    const std::size_t space = line.find(' ');
    const std::string_view word = line.substr(0, space);
    line.remove_prefix(space == std::string_view::npos ? line.size() : space + 1);
    const std::size_t width = columnsOf(word);
    if (used > 0 && used + 1 + width <= columns) {
      out += ' ';
      out += word;
      used += 1 + width;
      continue;
    }
    // A word that does not fit starts a line; one longer than a line takes lines of its own.
    if (used > 0) out += '\n';
    const std::vector<std::string_view> pieces = piecesOf(word, columns);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      if (i > 0) out += '\n';
      out += pieces[i];
    }
    used = columnsOf(pieces.back());
  }
}

}  // namespace

std::string TextWrap::lines(const std::string& text, std::size_t columns) {
  std::string out;
  std::string_view rest = text;
  for (;;) {
    const std::size_t end = rest.find('\n');
    wrapLine(rest.substr(0, end), columns, out);
    if (end == std::string_view::npos) return out;
    out += '\n';
    rest.remove_prefix(end + 1);
  }
}

}  // namespace fl
