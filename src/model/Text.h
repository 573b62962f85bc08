#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace tarnwick {

// The one case folding of the program: names compared "without regard to case" fold the ASCII
// letters only. Inline, as the INI index and the name sets call it for every byte they hash.
constexpr char FoldChar(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string FoldCase(std::string_view text);

constexpr bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (FoldChar(a[i]) != FoldChar(b[i])) return false;
  }
  return true;
}

namespace text_detail {

// Eight bytes of text from at, the first in the lowest byte; past the end, zeros.
constexpr uint64_t WordAt(std::string_view text, size_t at) {
  static_assert(std::endian::native == std::endian::little);
  uint64_t word = 0;
  if (at + sizeof word <= text.size() && !std::is_constant_evaluated()) {
    std::memcpy(&word, text.data() + at, sizeof word);
    return word;
  }
  for (size_t i = 0; i < sizeof word && at + i < text.size(); ++i)
    word |= static_cast<uint64_t>(static_cast<unsigned char>(text[at + i])) << (8 * i);
  return word;
}

// FoldChar of each of the eight bytes at once.
constexpr uint64_t FoldWord(uint64_t word) {
  constexpr uint64_t kOnes = 0x0101010101010101ULL;
  const uint64_t seven = word & (kOnes * 0x7F);  // no byte carries into the next below
  const uint64_t fromA = seven + kOnes * (0x80 - 'A');
  const uint64_t pastZ = seven + kOnes * (0x80 - 'Z' - 1);
  const uint64_t upper = fromA & ~pastZ & ~word & (kOnes * 0x80);
  return word | (upper >> 2);  // 0x80 >> 2 is the case bit, 0x20
}

}  // namespace text_detail

// A hash of the folded bytes, so that names equal without regard to case hash alike. Eight
// bytes at a time: a load hashes every key and section name of the file, a byte at a time
// a multiplication each. Every bit of the result depends on every byte (tables take the low
// bits).
constexpr uint64_t HashIgnoringCase(std::string_view text) {
  uint64_t hash = 0x9E3779B97F4A7C15ULL ^ text.size();
  for (size_t at = 0; at < text.size(); at += 8) {
    hash = (hash ^ text_detail::FoldWord(text_detail::WordAt(text, at))) * 0xFF51AFD7ED558CCDULL;
    hash ^= hash >> 32;
  }
  hash *= 0xC4CEB9FE1A85EC53ULL;
  return hash ^ (hash >> 29);
}

// FoldCase of text appended to out, for a key built without a temporary string.
void AppendFolded(std::string& out, std::string_view text);

}  // namespace tarnwick
