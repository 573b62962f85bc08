#pragma once

#include <cstdint>
#include <string_view>

// What the INI reader and writer agree on: which characters are blanks and line ends, how
// quotes enclose a value, and how names compare (ASCII letters without regard to case).
namespace tarnwick::ini {

// The profile functions treat every ASCII white-space character as a blank; CR and LF never
// reach a line's text because they end it, but the writer checks values with this too.
constexpr bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}
constexpr bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

constexpr std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

constexpr bool IsQuote(char c) { return c == '"' || c == '\''; }

constexpr bool IsEnclosedInQuotes(std::string_view value) {
  return value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front();
}

constexpr std::string_view Unquoted(std::string_view value) {
  return IsEnclosedInQuotes(value) ? value.substr(1, value.size() - 2) : value;
}

constexpr char FoldChar(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool EqualFolded(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (FoldChar(a[i]) != FoldChar(b[i])) return false;
  }
  return true;
}

// FNV-1a over the folded bytes, so names equal without regard to case hash alike.
constexpr uint32_t HashFolded(std::string_view name) {
  uint64_t hash = 14695981039346656037ULL;
  for (char c : name) {
    hash ^= static_cast<unsigned char>(FoldChar(c));
    hash *= 1099511628211ULL;
  }
  return static_cast<uint32_t>(hash ^ (hash >> 32));
}

}  // namespace tarnwick::ini
