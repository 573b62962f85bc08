/*
 * Tests IniFile, the INI reader, and IniWriter, its writer. Parameterized tables cover lookups in
 * awkward files, section and key listings, number and boolean reads, and writer round trips. Each
 * row carries its own name, which INSTANTIATE_TEST_SUITE_P uses as the test name and operator<<
 * prints. The rules checked include CR, LF and CRLF line ends, names matched without ASCII case
 * after trimming, the first of any duplicate section or key winning, a key line without "=" hiding
 * later equal keys, and one pair of matching quotes stripped. Scale and random tests check that
 * large sections follow the same rules and that the writer reproduces whatever the reader finds.
 */
#include "storage/IniFile.h"
#include "storage/IniWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

using namespace std::string_literals;

// ---------------------------------------------------------------- lookups in awkward files

struct LookupCase {
  std::string name;
  std::string file;
  std::string section;
  std::string key;
  std::optional<std::string> expected;
};

// Printing only the name keeps failure messages short; some rows hold values of tens of thousands
// of bytes.
std::ostream& operator<<(std::ostream& out, const LookupCase& row) { return out << row.name; }

std::vector<LookupCase> LookupCases() {
  const std::string longValue2048(2048, 'x');
  std::string longValue70000;
  // 7000 repetitions of ten digits give 70000 bytes, longer than 65536.
  for (int i = 0; i < 7000; ++i) longValue70000 += "0123456789";
  return {
      {"CrLf", "[A]\r\nk=v\r\nj=w\r\n", "A", "k", "v"},
      {"LfOnly", "[A]\nk=v\nj=w\n", "A", "j", "w"},
      {"LoneCrAtEndOfFile", "[A]\nk=v\r", "A", "k", "v"},
      {"CrOnlyLineEnds", "[A]\rk=v\rj=w\r", "A", "j", "w"},
      {"CrLineEndsAfterLastLf", "[A]\nk=v\rj=w", "A", "j", "w"},
      {"CrInsideLineEndsIt", "[A]\nk=a\rb\nj=w\n", "A", "k", "a"},
      {"TextAfterCrInsideLineIsALine", "[A]\nk=a\rb=c\nj=w\n", "A", "b", "c"},
      {"NoFinalLineEnd", "[A]\nk=v", "A", "k", "v"},
      {"ByteOrderMarkBeforeFirstHeader", "\xEF\xBB\xBF[A]\nk=v\n", "A", "k", "v"},
      {"BlanksAroundEverything", " \t[ A ]\t\r\n \tk \t=\t v \t\r\n", "A", "k", "v"},
      {"BlanksInsideKept", "[My Menu]\nBottom Right = a \t b\n", "My Menu", "Bottom Right",
       "a \t b"},
      {"NamesIgnoreAsciiCase", "[Popup Enabled]\nBottom Right=1\n", "pOPUP eNABLED", "BOTTOM RIGHT",
       "1"},
      {"NonAsciiNamesCompareExactly", "[\xC3\x89t\xC3\xA9]\nk=1\n", "\xC3\xA9t\xC3\xA9", "k",
       std::nullopt},
      {"AskedNamesAreTrimmed", "[A]\nk=v\n", " A\t", " k ", "v"},
      {"CommentLineIgnored", "[A]\n;k=1\nk=2\n", "A", "k", "2"},
      {"IndentedComment", "[A]\n \t;k=1\n", "A", ";k", std::nullopt},
      {"SemicolonInsideValueKept", "[A]\nk=a ; b\n", "A", "k", "a ; b"},
      {"FirstOfDuplicateKeysWins", "[A]\nk=1\nK=2\n", "A", "k", "1"},
      {"FirstOfDuplicateSectionsWins", "[A]\nk=1\n[a]\nk=2\n", "A", "k", "1"},
      {"DuplicateSectionNotMerged", "[A]\nk=1\n[ a ]\nj=2\n", "A", "j", std::nullopt},
      {"SectionAfterDuplicateReadsAgain", "[A]\n[B]\nk=1\n[A]\nj=2\n[C]\nk=3\n", "C", "k", "3"},
      {"DoubleQuotesStripped", "[A]\nk=\"  v  \"\n", "A", "k", "  v  "},
      {"SingleQuotesStripped", "[A]\nk='v'\n", "A", "k", "v"},
      {"QuotesStrippedAfterTrim", "[A]\nk= \"v\" \n", "A", "k", "v"},
      {"MismatchedQuotesKept", "[A]\nk=\"v'\n", "A", "k", "\"v'"},
      {"OnlyOnePairStripped", "[A]\nk=\"\"v\"\"\n", "A", "k", "\"v\""},
      {"QuoteAtStartOnly", "[A]\nk=\"C:\\My Files\n", "A", "k", "\"C:\\My Files"},
      {"QuoteAtEndOnly", "[A]\nk=12\"\n", "A", "k", "12\""},
      {"LoneQuote", "[A]\nk=\"\n", "A", "k", "\""},
      {"EmptyQuotes", "[A]\nk=\"\"\n", "A", "k", ""},
      {"EmptyValue", "[A]\nk=\n", "A", "k", ""},
      {"BlankValue", "[A]\nk= \t \n", "A", "k", ""},
      {"EqualsInsideValue", "[A]\nk=a=b\n", "A", "k", "a=b"},
      {"EmptyKey", "[A]\n=v\n", "A", "", "v"},
      {"MissingEqualsHasNoValue", "[A]\nk\n", "A", "k", std::nullopt},
      {"MissingEqualsShadowsLaterKey", "[A]\nk\nk=1\n", "A", "k", std::nullopt},
      {"LinesBeforeFirstSectionIgnored", "k=1\n[A]\nj=2\n", "A", "k", std::nullopt},
      {"EmptySectionName", "[]\nk=1\n", "", "k", "1"},
      {"HeaderRunsToLastBracket", "[a]b]\nk=1\n", "a]b", "k", "1"},
      {"TextAfterHeaderIgnored", "[A] ; note\nk=1\n", "A", "k", "1"},
      {"UnclosedHeaderIsOrdinaryLine", "[A]\n[B\nk=1\n", "A", "k", "1"},
      {"UnclosedHeaderWithEqualsIsKey", "[A]\n[B=x\n", "A", "[B", "x"},
      {"ValueLongerThan2047", "[A]\nk=" + longValue2048 + "\n", "A", "k", longValue2048},
      {"ValueLongerThan65536", "[A]\nk=" + longValue70000 + "\r\n", "A", "k", longValue70000},
      {"NulBytesKept", "[A]\nk=a\0b\n"s, "A", "k", "a\0b"s},
      {"InvalidUtf8Kept", "[A]\nk=\xFF\xC3\n", "A", "k", "\xFF\xC3"},
      {"MissingSection", "[A]\nk=1\n", "B", "k", std::nullopt},
  };
}

class IniFileLookupTest : public testing::TestWithParam<LookupCase> {};

// Each row is checked three ways: Find, ReadString with a fallback (which stands in for a missing
// value), and a batch FindViews among other keys. All three must agree.
TEST_P(IniFileLookupTest, FindsWhatTheProfileFunctionsFind) {
  const LookupCase& row = GetParam();
  const IniFile file = IniFile::Parse(row.file);
  EXPECT_EQ(file.Find(row.section, row.key), row.expected);
  EXPECT_EQ(file.ReadString(row.section, row.key, "fallback"), row.expected.value_or("fallback"));

  // Read among other keys in one pass, it reads the same.
  const IniKey keys[] = {"zz", row.key, "other"};
  // FindViews fills values by index to match keys, so values[1] is the answer for row.key.
  std::optional<std::string_view> values[3];
  file.Section(row.section).FindViews(keys, values);
  EXPECT_EQ(values[1] ? std::optional<std::string>(*values[1]) : std::nullopt, row.expected);
  // The absent neighbour "zz" is also compared with a single FindView, so the batch must agree
  // even for keys it does not hold.
  EXPECT_EQ(values[0], file.Section(row.section).FindView("zz"));
}

// The lambda turns each row's name into the instance name, so a failure names its case. All names
// use only letters and digits, which gtest requires.
INSTANTIATE_TEST_SUITE_P(AwkwardFiles, IniFileLookupTest, testing::ValuesIn(LookupCases()),
                         [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------- listings

struct ListingCase {
  std::string name;
  std::string file;
  std::vector<std::string> sections;
  std::string listedSection;
  std::vector<std::string> keys;
};

std::ostream& operator<<(std::ostream& out, const ListingCase& row) { return out << row.name; }

// Each row gives the expected section list in file order and the keys of one section, asked for in
// a different case. A duplicate section appears once, at its first place and spelling, and only
// its first occurrence contributes keys.
std::vector<ListingCase> ListingCases() {
  return {
      {"FileOrderNotSorted",
       "[Zeta]\nz=1\ny=2\nx=3\n[Alpha]\n[Mid]\n",
       {"Zeta", "Alpha", "Mid"},
       "zeta",
       {"z", "y", "x"}},
      {"DuplicatesListedOnceAtFirstPlace",
       "[B]\nz=1\nY=2\nZ=3\n[a]\n[b]\nw=1\n[A]\n",
       {"B", "a"},
       "b",
       {"z", "Y"}},
      {"NamesKeepTheirSpellingButNotTheirBlanks",
       "[ My Menu ]\n  New Menu  = 0\n",
       {"My Menu"},
       "my menu",
       {"New Menu"}},
      {"KeyWithoutEqualsIsNotListed", "[A]\nk\nj=1\n;c=1\n[x\n", {"A"}, "A", {"j"}},
      {"KeyListedAtItsFirstLineWithEquals", "[A]\nk\nj=1\nK=2\n", {"A"}, "A", {"j", "K"}},
      {"NothingBeforeFirstSection", "k=1\n;[Fake]\n[A]\n", {"A"}, "A", {}},
      {"MissingSectionHasNoKeys", "[A]\nk=1\n", {"A"}, "B", {}},
      {"EmptyText", "", {}, "A", {}},
  };
}

class IniFileListingTest : public testing::TestWithParam<ListingCase> {};

// Every listed section must also be reported by HasSection, and a section never written must not
// be.
TEST_P(IniFileListingTest, ListsEachNameOnceInFileOrder) {
  const ListingCase& row = GetParam();
  const IniFile file = IniFile::Parse(row.file);
  EXPECT_EQ(file.SectionNames(), row.sections);
  EXPECT_EQ(file.KeyNames(row.listedSection), row.keys);
  for (const std::string& section : row.sections) EXPECT_TRUE(file.HasSection(section)) << section;
  EXPECT_FALSE(file.HasSection("Absent"));
}

INSTANTIATE_TEST_SUITE_P(AwkwardFiles, IniFileListingTest, testing::ValuesIn(ListingCases()),
                         [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------- numbers and booleans

struct NumberCase {
  std::string name;
  std::string file;  // the line(s) after "[S]"
  int32_t fallback;
  int32_t expectedInt;
  bool expectedBool;  // ReadBool with the fallback's truth
};

std::ostream& operator<<(std::ostream& out, const NumberCase& row) { return out << row.name; }

// ReadInt accepts decimal and 0x hex. A hex value that fills all 32 bits reads as -1. Trailing
// text, an empty value and a number too large for 32 bits all give the fallback. ReadBool reads
// any non-zero number as true and otherwise falls back.
std::vector<NumberCase> NumberCases() {
  return {
      {"Decimal", "k=12", -1, 12, true},
      {"Zero", "k=0", 7, 0, false},
      {"Negative", "k=-5", 0, -5, true},
      {"HexPrefix", "k=0x10", -1, 16, true},
      {"HexZero", "k=0X0", 1, 0, false},
      {"HexAllBits", "k=0xFFFFFFFF", 0, -1, true},
      {"BlanksTrimmed", "k =  7 ", -1, 7, true},
      {"QuotedNumber", "k=\"8\"", -1, 8, true},
      {"NotANumber", "k=yes", 3, 3, true},
      {"NotANumberFalseFallback", "k=true", 0, 0, false},
      {"TrailingText", "k=12abc", -1, -1, true},
      {"Empty", "k=", 4, 4, true},
      {"TooLarge", "k=4294967296", 9, 9, true},
      {"MissingKey", "j=1", -1, -1, true},
      {"MissingKeyFalseFallback", "j=1", 0, 0, false},
      {"KeyWithoutEquals", "k", 5, 5, true},
  };
}

class IniFileNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(IniFileNumberTest, ReadsNumbersOrGivesTheFallback) {
  const NumberCase& row = GetParam();
  // The section is asked for as "s" and the key as "K", so every row also checks case-insensitive
  // matching.
  const IniFile file = IniFile::Parse("[S]\r\n" + row.file + "\r\n");
  EXPECT_EQ(file.ReadInt("s", "K", row.fallback), row.expectedInt);
  EXPECT_EQ(file.ReadBool("s", "K", row.fallback != 0), row.expectedBool);
}

INSTANTIATE_TEST_SUITE_P(Values, IniFileNumberTest, testing::ValuesIn(NumberCases()),
                         [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------- scale and robustness

TEST(IniFileScaleTest, ThousandsOfSectionsAndAHugeSectionReadCompletely) {
  constexpr int kSections = 20000;
  constexpr int kKeysInHugeSection = 50000;
  std::string text;
  for (int i = 0; i < kSections; ++i) {
    text += "[Item " + std::to_string(i) + "]\r\nExec=prog" + std::to_string(i) + ".exe\r\n";
  }
  text += "[HUGE]\r\n";
  for (int i = 0; i < kKeysInHugeSection; ++i) {
    text += "Key" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
  }

  const IniFile file = IniFile::Parse(text);

  const std::vector<std::string> sections = file.SectionNames();
  ASSERT_EQ(sections.size(), static_cast<size_t>(kSections + 1));
  // A stride of 997 gives about 20 samples spread over the whole range.
  for (int i = 0; i < kSections; i += 997) {
    EXPECT_EQ(sections[i], "Item " + std::to_string(i));
    EXPECT_EQ(file.ReadString("ITEM " + std::to_string(i), "exec", ""),
              "prog" + std::to_string(i) + ".exe");
  }
  const std::vector<std::string> keys = file.KeyNames("huge");
  ASSERT_EQ(keys.size(), static_cast<size_t>(kKeysInHugeSection));
  for (int i = 0; i < kKeysInHugeSection; ++i) {
    ASSERT_EQ(keys[i], "Key" + std::to_string(i));
    ASSERT_EQ(file.ReadInt("Huge", keys[i], -1), i);
  }
}

// Sections of many keys are read through an index, small ones by a scan; both must follow the
// same rules, and equal key names in different sections must not be confused.
TEST(IniFileScaleTest, LargeSectionsFollowTheRulesOfSmallOnes) {
  for (int padding : {0, 40}) {
    SCOPED_TRACE(padding);
    std::vector<std::string> padKeys;
    std::string a = "[A]\n";
    std::string b = "[B]\n";
    for (int i = 0; i < padding; ++i) {
      padKeys.push_back("pad" + std::to_string(i));
      a += "pad" + std::to_string(i) + "=A" + std::to_string(i) + "\n";
      b += "PAD" + std::to_string(i) + "=B" + std::to_string(i) + "\n";
    }
    // Section A has a "k" line without "=" before "K=1", then "dup" before "DUP", then a key with
    // blanks around both name and value. Section B repeats "k" with a value so that lookups cannot
    // leak between sections.
    const IniFile file = IniFile::Parse(a + "k\nK=1\ndup=1\nDUP=2\n Spaced = 3 \n" + b + "k=b\n");

    EXPECT_EQ(file.Find("A", "k"), std::nullopt) << "a line without = hides later ones";
    EXPECT_EQ(file.Find("A", "dup"), "1");
    EXPECT_EQ(file.Find("a", " SPACED "), "3");
    EXPECT_EQ(file.Find("A", "missing"), std::nullopt);
    EXPECT_EQ(file.Find("B", "k"), "b");
    // All at once, asked in another order than the file's.
    const IniKey keys[] = {" SPACED ", "missing", "dup", "k", "pad1"};
    std::optional<std::string_view> values[5];
    file.Section("A").FindViews(keys, values);
    EXPECT_EQ(values[0], "3");
    EXPECT_EQ(values[1], std::nullopt);
    EXPECT_EQ(values[2], "1");
    EXPECT_EQ(values[3], std::nullopt) << "a line without = hides later ones";
    EXPECT_EQ(values[4], file.Section("A").FindView("pad1"));
    std::vector<std::string> keysOfA = padKeys;
    // Keys without "=" are not listed, and only the first spelling of a duplicate is. So "K",
    // "dup" and the trimmed "Spaced" follow the padding keys.
    keysOfA.insert(keysOfA.end(), {"K", "dup", "Spaced"});
    EXPECT_EQ(file.KeyNames("A"), keysOfA);
    for (int i = 0; i < padding; ++i) {
      ASSERT_EQ(file.Find("b", "pad" + std::to_string(i)), "B" + std::to_string(i));
      ASSERT_EQ(file.Find("A", "Pad" + std::to_string(i)), "A" + std::to_string(i));
    }
  }
}

// Random files made of the characters the parser reacts to. Whatever it makes of them must
// survive being written out and read again (the save after a load), apart from the documented
// loss of CR inside values; keys without "=" cannot be written and are left out.
TEST(IniFileRobustnessTest, ArbitraryBytesParseIntoWhatTheWriterReproduces) {
  const std::string alphabet = "[]=;\"' \t\r\nabAB\0\xFF\xC3"s;
  std::mt19937 random(20240611);
  std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<size_t> length(0, 120);
  for (int round = 0; round < 3000; ++round) {
    // Lengths run from 0 to 120, so empty text and text without any header are among the inputs.
    std::string text(length(random), '\0');
    for (char& c : text) c = alphabet[pick(random)];
    SCOPED_TRACE(testing::PrintToString(text));

    const IniFile parsed = IniFile::Parse(text);
    IniWriter writer;
    for (const std::string& section : parsed.SectionNames()) {
      writer.Section(section);
      for (const std::string& key : parsed.KeyNames(section)) {
        if (const std::optional<std::string> value = parsed.Find(section, key)) {
          writer.Write(key, *value);
        }
      }
    }

    const IniFile reread = IniFile::Parse(writer.Text());
    ASSERT_EQ(reread.SectionNames(), parsed.SectionNames()) << writer.Text();
    for (const std::string& section : parsed.SectionNames()) {
      for (const std::string& key : parsed.KeyNames(section)) {
        std::optional<std::string> expected = parsed.Find(section, key);
        if (!expected) continue;
        // The writer turns each CR inside a value into a space, so the expected value is adjusted
        // the same way before comparing.
        for (char& c : *expected) {
          if (c == '\r') c = ' ';
        }
        ASSERT_EQ(reread.Find(section, key), expected) << writer.Text();
      }
    }
  }
}

// ---------------------------------------------------------------- writer

struct RoundTripCase {
  std::string name;
  std::string written;
  std::string read;  // differs from written only where line breaks are lost
};

std::ostream& operator<<(std::ostream& out, const RoundTripCase& row) { return out << row.name; }

// Most values must read back unchanged. The last three show that each CR or LF byte inside a value
// comes back as one space. For example, "a\r\nb" reads as "a  b".
std::vector<RoundTripCase> RoundTripCases() {
  const std::string longValue(70000, 'v');
  auto same = [](std::string name, std::string value) {
    return RoundTripCase{std::move(name), value, value};
  };
  return {
      same("Plain", "C:\\Program Files\\app.exe"),
      same("Empty", ""),
      same("LeadingBlank", " lead"),
      same("TrailingBlank", "trail "),
      same("TabsAtBothEnds", "\tboth\t"),
      same("OnlyBlanks", "   "),
      same("VerticalTabAtEnd", "x\v"),
      same("QuotedPath", "\"C:\\My Files\\a.txt\""),
      same("SingleQuoted", "'single'"),
      same("QuoteAtStartOnly", "\"C:\\My Files"),
      same("QuoteAtEndOnly", "12\""),
      same("LoneDoubleQuote", "\""),
      same("LoneSingleQuote", "'"),
      same("TwoDoubleQuotes", "\"\""),
      same("QuotedWithBlanksInside", "\" padded \""),
      same("MixedQuotePair", "\"x'"),
      same("EqualsSign", "a=b"),
      same("LooksLikeComment", ";not a comment"),
      same("LooksLikeHeader", "[not a header]"),
      same("Utf8", "Men\xC3\xBC \xE4\xB8\xAD"),
      same("NulByte", "a\0b"s),
      same("LongerThan65536", longValue),
      {"CrLfInside", "a\r\nb", "a  b"},
      {"LfAtEnd", "line\n", "line "},
      {"CrAtStart", "\rx", " x"},
  };
}

class IniWriterRoundTripTest : public testing::TestWithParam<RoundTripCase> {};

// A value written between two neighbours, followed by a second section with the same key, must not
// spill into other lines or sections. The listing of S must still show exactly three keys.
TEST_P(IniWriterRoundTripTest, ValueReadsBackAndLeavesNeighboursAlone) {
  const RoundTripCase& row = GetParam();
  IniWriter writer;
  writer.Section("S");
  writer.Write("before", "1");
  writer.Write("k", row.written);
  writer.Write("after", "2");
  writer.Section("T");
  writer.Write("k", "3");

  const IniFile file = IniFile::Parse(writer.Text());
  EXPECT_EQ(file.Find("S", "k"), row.read);
  EXPECT_EQ(file.KeyNames("S"), (std::vector<std::string>{"before", "k", "after"}));
  EXPECT_EQ(file.Find("S", "after"), "2");
  EXPECT_EQ(file.Find("T", "k"), "3");
}

INSTANTIATE_TEST_SUITE_P(AwkwardValues, IniWriterRoundTripTest, testing::ValuesIn(RoundTripCases()),
                         [](const auto& info) { return info.param.name; });

// Lines end in CRLF, and one empty line precedes every section after the first. Booleans are
// written as 1 and 0, the smallest 32-bit value is written in signed decimal, and a value with
// blanks at its ends is wrapped in quotes so that trimming cannot remove them.
TEST(IniWriterTest, LaysOutSectionsWithCrLfAndOneEmptyLineBetween) {
  IniWriter writer;
  writer.Section("Setting");
  writer.Write("Version", "2.0");
  writer.WriteBool("Startup", true);
  writer.WriteBool("Autosave", false);
  writer.WriteInt("Background", -2147483648LL);
  writer.Section("Menu");
  writer.Write("Path", " x ");

  EXPECT_EQ(writer.Text(),
            "[Setting]\r\nVersion=2.0\r\nStartup=1\r\nAutosave=0\r\nBackground=-2147483648\r\n"
            "\r\n[Menu]\r\nPath=\" x \"\r\n");
}

// Text written, parsed and written again must come back byte for byte. This holds for a section
// name holding quotes and brackets, a quoted path, a value with outer blanks, an empty value and a
// lone quote.
TEST(IniWriterTest, RewritingAParsedFileGivesTheSameText) {
  IniWriter first;
  first.Section("Setting");
  first.Write("Version", "2.0");
  first.WriteInt("Highlight", 8388608);
  first.WriteInt("Smallest", INT32_MIN);
  first.WriteBool("Tarnwik", true);
  first.Section("Menu Column");
  first.Write("New Menu", "3");
  first.Section("My \"Item\" [1]");
  first.Write("Exec", "\"C:\\My Files\\run.exe\"");
  first.Write("Para", " -x ");
  first.Write("Start", "");
  first.Write("Icon", "\"");

  const IniFile parsed = IniFile::Parse(first.Text());
  IniWriter second;
  for (const std::string& section : parsed.SectionNames()) {
    second.Section(section);
    for (const std::string& key : parsed.KeyNames(section)) {
      second.Write(key, parsed.ReadString(section, key, "<missing>"));
    }
  }

  EXPECT_EQ(second.Text(), first.Text());
  // The reader matches names without case, so the lower-case lookups find the keys written in
  // mixed case.
  EXPECT_EQ(parsed.ReadInt("setting", "smallest", 0), INT32_MIN);
  EXPECT_TRUE(parsed.ReadBool("setting", "tarnwik", false));
}

}  // namespace
}  // namespace tarnwick
