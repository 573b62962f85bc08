#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

// FNV-1a over the folded bytes, so that names equal without regard to case hash alike.
constexpr uint64_t HashIgnoringCase(std::string_view text) {
  uint64_t hash = 14695981039346656037ULL;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(FoldChar(c));
    hash *= 1099511628211ULL;
  }
  return hash;
}

// FoldCase of text appended to out, for a key built without a temporary string.
void AppendFolded(std::string& out, std::string_view text);

}  // namespace tarnwick
