#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace tarnwick {

// Builds the text of a whole INI file in the order it is written, with CRLF line ends and
// an empty line before every section header but the first. Equal calls give equal text.
//
// Every value written reads back identical through IniFile::Parse: a value with a blank at
// either end, or one enclosed in a matching quote pair, is wrapped in one more pair of double
// quotes. The one loss: CR and LF inside a value are written as spaces.
//
// Names are written as given; callers clean them where they are made. Names that do not read
// back: any name with a blank at either end or a CR or LF inside; a key containing "=", or
// starting with ";", or starting with "[" when its line holds a "]" (it reads as a header).
// Of names equal without regard to case, only the first written is found again.
class IniWriter {
 public:
  // Room for a text of this many bytes, for a caller that knows about how long it gets.
  void Reserve(size_t bytes) { m_text.reserve(bytes); }

  void Section(std::string_view name);
  void Write(std::string_view key, std::string_view value);
  void WriteInt(std::string_view key, int64_t value);
  void WriteBool(std::string_view key, bool value);

  const std::string& Text() const { return m_text; }
  // The text, handed over; the writer is empty afterwards.
  std::string TakeText() { return std::move(m_text); }

 private:
  std::string m_text;
};

}  // namespace tarnwick
