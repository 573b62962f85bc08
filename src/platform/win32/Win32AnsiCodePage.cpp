#include "platform/win32/Win32AnsiCodePage.h"

#include <windows.h>

#include <climits>

#include "platform/win32/Unicode.h"

namespace tarnwick {

namespace {

// One call over the whole text: a code page's bytes never make more UTF-16 units than bytes.
std::wstring DecodeCodePage(UINT codePage, std::string_view bytes) {
  if (bytes.empty() || bytes.size() > INT_MAX) return {};
  const int length = static_cast<int>(bytes.size());
  std::wstring result(bytes.size(), L'\0');
  const int written = MultiByteToWideChar(codePage, 0, bytes.data(), length, result.data(), length);
  if (written <= 0) return {};
  result.resize(static_cast<size_t>(written));
  return result;
}

}  // namespace

Win32AnsiCodePage::Win32AnsiCodePage() : Win32AnsiCodePage(GetACP()) {}

Win32AnsiCodePage::Win32AnsiCodePage(unsigned codePage) : m_codePage(codePage) {
  CPINFO info{};
  if (codePage == CP_UTF8 || !GetCPInfo(codePage, &info)) return;
  m_maxCharSize = info.MaxCharSize;
  if (info.MaxCharSize != 1) return;
  char bytes[256];
  for (int i = 0; i < 256; ++i) bytes[i] = static_cast<char>(i);
  m_singleByte = MultiByteToWideChar(codePage, 0, bytes, 256, m_byteCharacters.data(), 256) == 256;
}

std::string Win32AnsiCodePage::ToUtf8(std::string_view ansi) const {
  return Narrow(DecodeCodePage(m_codePage, ansi));
}

bool Win32AnsiCodePage::ReadsBackAs(std::string_view ansi, std::wstring_view wide) const {
  if (!m_singleByte) return DecodeCodePage(m_codePage, ansi) == wide;
  if (ansi.size() != wide.size()) return false;
  for (size_t i = 0; i < ansi.size(); ++i) {
    if (m_byteCharacters[static_cast<unsigned char>(ansi[i])] != wide[i]) return false;
  }
  return true;
}

std::optional<std::string> Win32AnsiCodePage::FromUtf8(std::string_view utf8) const {
  if (utf8.empty()) return std::string();
  if (utf8.size() > INT_MAX) return std::nullopt;
  // One conversion of the whole text each way, into room enough: UTF-8 never makes more
  // UTF-16 units than bytes, and no code page more bytes per unit than its longest character.
  const int length = static_cast<int>(utf8.size());
  std::wstring wide(utf8.size(), L'\0');
  const int units =
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, wide.data(), length);
  if (units <= 0) return std::nullopt;
  wide.resize(static_cast<size_t>(units));
  // The flags and the default-char flag are not allowed with CP_UTF8; the text already is UTF-8.
  if (m_codePage == CP_UTF8) return std::string(utf8);
  if (m_maxCharSize == 0 || wide.size() > INT_MAX / m_maxCharSize) return std::nullopt;

  std::string result(wide.size() * m_maxCharSize, '\0');
  BOOL usedDefault = FALSE;
  // Without WC_NO_BEST_FIT_CHARS, characters missing from the code page turn silently into
  // look-alikes (U+0100 into 'A' under 1252) instead of being reported.
  const int written =
      WideCharToMultiByte(m_codePage, WC_NO_BEST_FIT_CHARS, wide.data(), units, result.data(),
                          static_cast<int>(result.size()), nullptr, &usedDefault);
  if (written <= 0 || usedDefault) return std::nullopt;
  result.resize(static_cast<size_t>(written));
  // Some code pages map a character to bytes that read back as another one without setting
  // the default-char flag; only an exact round trip counts.
  if (!ReadsBackAs(result, wide)) return std::nullopt;
  return result;
}

}  // namespace tarnwick
