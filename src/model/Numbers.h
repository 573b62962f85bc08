#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

// The one number reader of the program. Accepts an optional "-" and decimal digits;
// with allowHex, a text longer than two characters starting "0x"/"0X" is read as
// hexadecimal (the INI convention). Anything else, including values that do not fit
// 32 bits, is "not a number". Never throws.
std::optional<int32_t> ParseInt(std::string_view text, bool allowHex = false);
// ParseInt that sets number and returns true for a number, false (number untouched)
// otherwise. Inline, with the number in a register: an optional put together in memory and
// read back whole, or a number handed back through memory, cost a load of thousands of
// numbers a stall each.
inline bool ParseIntTo(std::string_view text, bool allowHex, int32_t& number) {
  bool negative = false;
  if (!text.empty() && text.front() == '-') {
    negative = true;
    text.remove_prefix(1);
  }
  const bool hex =
      allowHex && text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  if (hex) text.remove_prefix(2);
  if (text.empty()) return false;

  // Hexadecimal covers the unsigned 32-bit range so that colours such as 0xFFFFFFFF
  // read as the bit pattern; decimal must fit a signed 32-bit integer.
  int64_t value = 0;
  if (hex) {
    for (const char c : text) {
      int digit = -1;
      if (c >= '0' && c <= '9') digit = c - '0';
      if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
      if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
      if (digit < 0) return false;
      value = value * 16 + digit;
      if (value > 0xFFFFFFFFLL) return false;
    }
    value = static_cast<int32_t>(static_cast<uint32_t>(value));
  } else {
    const int64_t limit = negative ? 0x80000000LL : 0x7FFFFFFFLL;
    for (const char c : text) {
      const unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(c)) - '0';
      if (digit > 9) return false;
      value = value * 10 + digit;
      if (value > limit) return false;
    }
  }
  number = static_cast<int32_t>(negative ? -value : value);
  return true;
}

// ParseInt with the caller's default for text that is not a number.
inline int32_t IntOr(std::string_view text, int32_t fallback, bool allowHex = false) {
  int32_t number = fallback;
  ParseIntTo(text, allowHex, number);
  return number;
}

inline std::string IntToText(int64_t value) { return std::to_string(value); }

}  // namespace tarnwick
