/*
 * Judges whether font bytes are whole in two passes: first the table directory and each table's
 * checksum, then whether every requested character renders with some ink. The glyph pass opens the
 * face through FontCache, so that handle stays cached afterwards. bigEndian reads missing bytes as
 * zero, so short input never reads past the end.
 */
#include "platform/text/FontCheck.h"

#include <SDL_ttf.h>

#include <cstdint>
#include <memory>

#include "platform/text/FontCache.h"
#include "platform/text/Utf8.h"

namespace fl {
namespace {

// The size glyphs are drawn at to see their ink: small is enough and quick.
constexpr int kCheckSize = 16;
// The table records start after a 12-byte header.
constexpr std::size_t kDirectoryStart = 12;
// Each record holds tag, checksum, offset and length, four bytes each.
constexpr std::size_t kRecordBytes = 16;
// Where the head table keeps the whole file's checksum adjustment, which its own checksum counts
// as zero.
constexpr std::uint32_t kHeadTag = 0x68656164;  // "head"
constexpr std::size_t kAdjustmentAt = 8;

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    value = value << 8 | static_cast<unsigned char>(at + i < bytes.size() ? bytes[at + i] : 0);
  }
  return value;
}

// The table's sum of 32-bit words, its last word padded with zeros.
std::uint32_t tableSum(std::string_view table, bool isHead) {
  std::uint32_t sum = 0;
  for (std::size_t at = 0; at < table.size(); at += 4) {
    // A 6-byte table sums its words at 0 and 4, the second word padded with two zero bytes.
    if (!(isHead && at == kAdjustmentAt)) sum += bigEndian(table, at);
  }
  return sum;
}

// Scans one byte per pixel, row by row through the pitch, and stops at the first non-zero byte.
bool inked(SDL_Surface* glyph) {
  if (glyph == nullptr) return false;
  bool ink = false;
  const auto* pixels = static_cast<const unsigned char*>(glyph->pixels);
  for (int y = 0; y < glyph->h && !ink; ++y) {
    for (int x = 0; x < glyph->w && !ink; ++x) ink = pixels[y * glyph->pitch + x] != 0;
  }
  return ink;
}

}  // namespace

std::optional<std::string> FontCheck::problem(std::string_view bytes, const std::string& path,
                                              std::string_view characters) {
  if (auto tables = tablesProblem(bytes)) return tables;
  return glyphsProblem(path, characters);
}

std::optional<std::string> FontCheck::tablesProblem(std::string_view bytes) {
  // Read before the size check; bytes past the end read as zero, which is no accepted version.
  const std::uint32_t version = bigEndian(bytes, 0);
  if (bytes.size() < kDirectoryStart ||
      (version != 0x00010000 && version != 0x74727565 && version != 0x4F54544F)) {
    return "is not a TrueType or OpenType font";
  }
  // The table count is the upper 16 bits of the word at offset 4.
  const std::size_t tables = bigEndian(bytes, 4) >> 16;
  if (tables == 0 || kDirectoryStart + tables * kRecordBytes > bytes.size()) {
    return "has a damaged table directory";
  }
  for (std::size_t i = 0; i < tables; ++i) {
    const std::size_t record = kDirectoryStart + i * kRecordBytes;
    const std::uint32_t tag = bigEndian(bytes, record);
    // Widened to 64 bits so that offset plus length cannot wrap, as 0xFFFFFFF0 plus 0x20 would in
    // 32.
    const std::uint64_t offset = bigEndian(bytes, record + 8);
    const std::uint64_t length = bigEndian(bytes, record + 12);
    if (offset + length > bytes.size()) return "ends early";
    // Against the checksum stored at the record's fifth byte.
    if (tableSum(bytes.substr(offset, length), tag == kHeadTag) != bigEndian(bytes, record + 4)) {
      return "has a damaged table";
    }
  }
  return std::nullopt;
}

std::optional<std::string> FontCheck::glyphsProblem(const std::string& path,
                                                    std::string_view characters) {
  TTF_Font* font = FontCache::shared().get(path, kCheckSize, false);
  if (font == nullptr) return "is not a font that can be read";
  for (std::size_t at = 0; at < characters.size();) {
    const auto character = Utf8::decode(characters, at);
    if (!character) break;
    at += character->bytes;
    // A character the font lacks gets no surface, so it counts as inkless.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> glyph(
        TTF_GlyphIsProvided32(font, character->code) != 0
            ? TTF_RenderGlyph32_Solid(font, character->code, SDL_Color{255, 255, 255, 255})
            : nullptr,
        SDL_FreeSurface);
    if (!inked(glyph.get())) {
      // Quotes the character's own UTF-8 bytes.
      return "draws no letter " +
             std::string(characters.substr(at - character->bytes, character->bytes));
    }
  }
  return std::nullopt;
}

}  // namespace fl
