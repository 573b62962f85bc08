/*
 * Checks Win32AnsiCodePage conversions between UTF-8 and a given Windows code page in both
 * directions. FromUtf8 is expected to give nullopt when the input is not valid UTF-8 or holds any
 * character without an exact byte in the page. ToUtf8 is expected to always give a string.
 * Table-driven tests wrap each case in SCOPED_TRACE so a failure names its row. A round-trip test
 * covers every byte of the one-byte pages, and the default object is checked against the system
 * page only where that page is 1252.
 */
#include "platform/win32/Win32AnsiCodePage.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tarnwick {
namespace {

const std::string kEAcute = "\xC3\xA9";                 // é
const std::string kEuro = "\xE2\x82\xAC";               // €
const std::string kAMacron = "\xC4\x80";                // Ā, best-fits to 'A' under 1252
const std::string kNihon = "\xE6\x97\xA5\xE6\x9C\xAC";  // 日本

TEST(Win32AnsiCodePage, FromUtf8) {
  struct Case {
    const char* name;
    unsigned codePage;
    std::string utf8;
    std::optional<std::string> expected;
  };
  // The "no best fit" row expects nullopt, so a character the system would best-fit must fail the
  // whole conversion instead of arriving as a substitute. The CP_UTF8 rows expect valid text
  // unchanged and invalid bytes still refused.
  const Case cases[] = {
      {"empty", 1252, "", ""},
      {"ascii", 1252, "Menu 1", "Menu 1"},
      {"e acute in 1252", 1252, kEAcute, "\xE9"},
      {"euro in 1252", 1252, kEuro, "\x80"},
      {"no best fit in 1252", 1252, "x" + kAMacron, std::nullopt},
      {"cjk missing from 1252", 1252, kNihon, std::nullopt},
      {"invalid utf-8", 1252, "a\xFF", std::nullopt},
      {"text with accents", 1252, "caf" + kEAcute + " 5" + kEuro, "caf\xE9 5\x80"},
      {"overlong slash", 1252, "\xC0\xAF", std::nullopt},
      {"overlong three bytes", 1252, "\xE0\x82\xA9", std::nullopt},
      {"surrogate half", 1252, "\xED\xA0\x80", std::nullopt},
      {"cut-off sequence", 1252, "caf\xC3", std::nullopt},
      {"beyond the basic plane", 1252, "\xF0\x9F\x98\x80", std::nullopt},
      {"cyrillic in 1251", 1251, "\xD0\x96", "\xC6"},
      {"cjk in 932", 932, kNihon, "\x93\xFA\x96\x7B"},
      {"utf-8 code page passes through", CP_UTF8, kNihon + kEAcute, kNihon + kEAcute},
      {"utf-8 code page refuses invalid", CP_UTF8, "a\xFF", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Comparing optionals makes both a wrong string and a value where nullopt was expected fail.
    EXPECT_EQ(Win32AnsiCodePage(c.codePage).FromUtf8(c.utf8), c.expected);
  }
}

// Every byte of a one-byte code page goes to UTF-8 and comes back as itself, and whole texts
// come back as the system's own conversion gives them.
TEST(Win32AnsiCodePage, EveryByteOfAOneByteCodePageComesBack) {
  for (const unsigned codePage :
       {874U, 1250U, 1251U, 1252U, 1253U, 1254U, 1255U, 1256U, 1257U, 1258U}) {
    SCOPED_TRACE(codePage);
    const Win32AnsiCodePage ansi(codePage);
    std::string all;
    int returned = 0;
    // Starts at 1, so byte 0 is never tried and 255 bytes are tried per page.
    for (int byte = 1; byte < 256; ++byte) {
      const std::string one(1, static_cast<char>(byte));
      all += one;
      // A byte the code page leaves undefined may not come back, but never as another byte.
      if (const std::optional<std::string> back = ansi.FromUtf8(ansi.ToUtf8(one))) {
        EXPECT_EQ(*back, one) << "byte " << byte;
        ++returned;
      }
    }
    // A floor that still leaves room for bytes the page leaves undefined.
    EXPECT_GE(returned, 220);
    const std::optional<std::string> whole = ansi.FromUtf8(ansi.ToUtf8(all));
    // One undefined byte must fail the whole text. For example, 250 bytes returned means whole
    // must be nullopt; all 255 returned means it must match exactly.
    EXPECT_EQ(whole.has_value(), returned == 255);
    if (whole) {
      EXPECT_EQ(*whole, all);
    }
  }
}

TEST(Win32AnsiCodePage, ToUtf8) {
  struct Case {
    const char* name;
    unsigned codePage;
    std::string bytes;
    std::string expected;
  };
  const Case cases[] = {
      {"empty", 1252, "", ""},
      {"e acute from 1252", 1252, "caf\xE9", "caf" + kEAcute},
      {"euro from 1252", 1252, "\x80", kEuro},
      {"cjk from 932", 932, "\x93\xFA\x96\x7B", kNihon},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Unlike FromUtf8, the result here is a plain string, not an optional.
    EXPECT_EQ(Win32AnsiCodePage(c.codePage).ToUtf8(c.bytes), c.expected);
  }
}

TEST(Win32AnsiCodePage, DefaultIsTheSystemCodePage) {
  // The expected bytes hold only for 1252, so other machines skip instead of failing.
  if (GetACP() != 1252) GTEST_SKIP() << "the system code page is " << GetACP() << ", not 1252";
  Win32AnsiCodePage system;
  EXPECT_EQ(system.FromUtf8(kEAcute), "\xE9");
  EXPECT_EQ(system.ToUtf8("\xE9"), kEAcute);
  EXPECT_EQ(system.FromUtf8(kNihon), std::nullopt);
}

}  // namespace
}  // namespace tarnwick
