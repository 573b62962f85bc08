#pragma once

#include <cstdint>
#include <string_view>

#include "model/Text.h"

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

// Names compare as the rest of the program compares them (model/Text.h).
// Names in a file are mostly spelt as asked for, which compares faster than letter by letter.
constexpr bool EqualFolded(std::string_view a, std::string_view b) {
  return a.size() == b.size() && (a == b || EqualsIgnoreCase(a, b));
}

constexpr uint32_t HashFolded(std::string_view name) {
  const uint64_t hash = HashIgnoringCase(name);
  return static_cast<uint32_t>(hash ^ (hash >> 32));
}

}  // namespace tarnwick::ini
