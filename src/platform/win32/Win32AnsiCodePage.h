#pragma once

#include <array>
#include <vector>

#include "platform/AnsiCodePage.h"

namespace tarnwick {

class Win32AnsiCodePage final : public AnsiCodePage {
 public:
  // The system's ANSI code page (GetACP).
  Win32AnsiCodePage();
  // A given Windows code page, e.g. 1252 or 932.
  explicit Win32AnsiCodePage(unsigned codePage);

  unsigned CodePage() const { return m_codePage; }

  std::string ToUtf8(std::string_view ansi) const override;
  std::optional<std::string> FromUtf8(std::string_view utf8) const override;

 private:
  // Whether ansi reads back as exactly wide.
  bool ReadsBackAs(std::string_view ansi, std::wstring_view wide) const;
  // A single-byte code page's bytes straight from the UTF-8, without the two system
  // conversions; nullopt where the system's conversion refuses the text.
  std::optional<std::string> FromUtf8SingleByte(std::string_view utf8) const;

  unsigned m_codePage;
  unsigned m_maxCharSize = 0;  // bytes of the longest character; 0 when unknown
  // For a single-byte code page, the character of every byte, so that checking a whole text
  // costs no second conversion. Empty otherwise.
  std::array<wchar_t, 256> m_byteCharacters{};
  bool m_singleByte = false;
  // The byte of each character of bytes 0x80-0xFF, sorted by character, when ASCII is itself
  // and no two bytes share a character (every Windows code page of one byte per character).
  struct ByteOf {
    wchar_t character;
    unsigned char byte;
  };
  std::vector<ByteOf> m_upperBytes;
};

}  // namespace tarnwick
