#include "storage/IniWriter.h"

#include <charconv>

#include "storage/IniSyntax.h"

namespace tarnwick {

void IniWriter::Section(std::string_view name) {
  if (!m_text.empty()) m_text += "\r\n";
  m_text += '[';
  m_text += name;
  m_text += "]\r\n";
}

void IniWriter::Write(std::string_view key, std::string_view value) {
  m_text += key;
  m_text += '=';
  // The reader trims blanks and strips one quote pair; an extra pair protects both. Line
  // breaks become spaces, so they count as blanks here.
  const auto blankOrBreak = [](char c) { return ini::IsBlank(c) || ini::IsLineEnd(c); };
  const bool needsQuotes =
      !value.empty() &&
      (blankOrBreak(value.front()) || blankOrBreak(value.back()) || ini::IsEnclosedInQuotes(value));
  if (needsQuotes) m_text += '"';
  const size_t start = m_text.size();
  m_text += value;
  for (size_t i = start; i < m_text.size(); ++i) {
    if (ini::IsLineEnd(m_text[i])) m_text[i] = ' ';
  }
  if (needsQuotes) m_text += '"';
  m_text += "\r\n";
}

void IniWriter::WriteInt(std::string_view key, int64_t value) {
  // Written in place: a number never needs quotes and holds no line break.
  char digits[24];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
  (void)error;  // 24 characters hold every 64-bit number
  m_text += key;
  m_text += '=';
  m_text.append(digits, end);
  m_text += "\r\n";
}

void IniWriter::WriteBool(std::string_view key, bool value) { Write(key, value ? "1" : "0"); }

}  // namespace tarnwick
