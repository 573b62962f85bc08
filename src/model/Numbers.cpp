#include "model/Numbers.h"

namespace tarnwick {

namespace {

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool ParseIntTo(std::string_view text, bool allowHex, int32_t& number) {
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
    for (char c : text) {
      const int digit = HexDigitValue(c);
      if (digit < 0) return false;
      value = value * 16 + digit;
      if (value > 0xFFFFFFFFLL) return false;
    }
    value = static_cast<int32_t>(static_cast<uint32_t>(value));
  } else {
    // Decimal is nearly every number of a configuration: one comparison a digit.
    const int64_t limit = negative ? 0x80000000LL : 0x7FFFFFFFLL;
    for (char c : text) {
      const auto digit = static_cast<unsigned>(static_cast<unsigned char>(c)) - '0';
      if (digit > 9) return false;
      value = value * 10 + digit;
      if (value > limit) return false;
    }
  }
  number = static_cast<int32_t>(negative ? -value : value);
  return true;
}

std::optional<int32_t> ParseInt(std::string_view text, bool allowHex) {
  int32_t number = 0;
  if (!ParseIntTo(text, allowHex, number)) return std::nullopt;
  return number;
}

}  // namespace tarnwick
