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

// The bytes of text from at, as many as Word holds, the first in the lowest byte.
template <typename Word>
constexpr Word Load(std::string_view text, size_t at) {
  static_assert(std::endian::native == std::endian::little);
  Word word = 0;
  if (!std::is_constant_evaluated()) {
    std::memcpy(&word, text.data() + at, sizeof word);
    return word;
  }
  for (size_t i = 0; i < sizeof word; ++i)
    word |= static_cast<Word>(static_cast<unsigned char>(text[at + i])) << (8 * i);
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

constexpr uint64_t Mix(uint64_t hash, uint64_t word) {
  hash = (hash ^ FoldWord(word)) * 0xFF51AFD7ED558CCDULL;
  return hash ^ (hash >> 32);
}

}  // namespace text_detail

// A hash of the folded bytes, so that names equal without regard to case hash alike. Eight
// bytes at a time, the last ones loaded overlapping those before: a load hashes every key and
// section name of the file, most of them a few letters long, and a byte at a time took a
// multiplication each. Every bit of the result depends on every byte (tables take the low
// bits); the length tells apart texts that load alike.
constexpr uint64_t HashIgnoringCase(std::string_view text) {
  using text_detail::Load;
  using text_detail::Mix;
  const size_t size = text.size();
  uint64_t hash = 0x9E3779B97F4A7C15ULL ^ size;
  if (size >= 8) {
    size_t at = 0;
    for (; at + 8 < size; at += 8) hash = Mix(hash, Load<uint64_t>(text, at));
    hash = Mix(hash, Load<uint64_t>(text, size - 8));
  } else if (size >= 4) {
    hash = Mix(hash, Load<uint32_t>(text, 0) | static_cast<uint64_t>(Load<uint32_t>(text, size - 4))
                                                   << 32);
  } else if (size > 0) {
    const auto byte = [&](size_t at) {
      return static_cast<uint64_t>(static_cast<unsigned char>(text[at]));
    };
    hash = Mix(hash, byte(0) | byte(size / 2) << 8 | byte(size - 1) << 16);
  }
  hash *= 0xC4CEB9FE1A85EC53ULL;
  return hash ^ (hash >> 29);
}

// FoldCase of text appended to out, for a key built without a temporary string.
void AppendFolded(std::string& out, std::string_view text);

}  // namespace tarnwick
