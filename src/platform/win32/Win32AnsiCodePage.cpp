#include "platform/win32/Win32AnsiCodePage.h"

#include <windows.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <utility>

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
  if (!m_singleByte) return;
  for (int i = 0; i < 0x80; ++i) {
    if (m_byteCharacters[i] != i) return;
  }
  std::vector<ByteOf> upper;
  for (int i = 0x80; i < 0x100; ++i)
    upper.push_back({m_byteCharacters[i], static_cast<unsigned char>(i)});
  std::sort(upper.begin(), upper.end(),
            [](const ByteOf& a, const ByteOf& b) { return a.character < b.character; });
  for (size_t i = 0; i < upper.size(); ++i) {
    // A character shared with ASCII or with another byte: the system chooses the byte.
    if (upper[i].character < 0x80 || (i > 0 && upper[i].character == upper[i - 1].character))
      return;
  }
  m_upperBytes = std::move(upper);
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

// Strict UTF-8 as MB_ERR_INVALID_CHARS takes it: no overlong forms, no surrogates, nothing
// past U+10FFFF, no truncated sequence.
std::optional<std::string> Win32AnsiCodePage::FromUtf8SingleByte(std::string_view utf8) const {
  // Never more bytes out than in: ASCII stays one byte, every other character shrinks to one.
  std::string result(utf8.size(), '\0');
  char* out = result.data();
  const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
  const size_t size = utf8.size();
  for (size_t at = 0; at < size;) {
    // Runs of ASCII, most of a configuration, are copied eight bytes at a time.
    size_t run = at;
    for (uint64_t word; run + sizeof word <= size; run += sizeof word) {
      std::memcpy(&word, bytes + run, sizeof word);
      if ((word & 0x8080808080808080ULL) != 0) break;
    }
    while (run < size && bytes[run] < 0x80) ++run;
    std::memcpy(out, bytes + at, run - at);
    out += run - at;
    at = run;
    if (at == size) break;
    // Only characters of the Basic Multilingual Plane can be in a one-byte code page; a
    // longer valid sequence is refused all the same, as the system refuses it.
    const unsigned char lead = bytes[at];
    uint32_t character = 0;
    if (lead >= 0xC2 && lead <= 0xDF && at + 1 < size && (bytes[at + 1] & 0xC0) == 0x80) {
      character = ((lead & 0x1FU) << 6) | (bytes[at + 1] & 0x3FU);
      at += 2;
    } else if (lead >= 0xE0 && lead <= 0xEF && at + 2 < size && (bytes[at + 1] & 0xC0) == 0x80 &&
               (bytes[at + 2] & 0xC0) == 0x80) {
      character = ((lead & 0x0FU) << 12) | ((bytes[at + 1] & 0x3FU) << 6) | (bytes[at + 2] & 0x3FU);
      at += 3;
      if (character < 0x800 || (character >= 0xD800 && character <= 0xDFFF)) return std::nullopt;
    } else {
      return std::nullopt;
    }
    const auto found = std::lower_bound(m_upperBytes.begin(), m_upperBytes.end(), character,
                                        [](const ByteOf& entry, uint32_t wanted) {
                                          return static_cast<uint32_t>(entry.character) < wanted;
                                        });
    if (found == m_upperBytes.end() || static_cast<uint32_t>(found->character) != character)
      return std::nullopt;
    *out++ = static_cast<char>(found->byte);
  }
  result.resize(static_cast<size_t>(out - result.data()));
  return result;
}

std::optional<std::string> Win32AnsiCodePage::FromUtf8(std::string_view utf8) const {
  if (utf8.empty()) return std::string();
  if (utf8.size() > INT_MAX) return std::nullopt;
  if (!m_upperBytes.empty()) return FromUtf8SingleByte(utf8);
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
