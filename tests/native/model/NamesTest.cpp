/*
 * Checks the name helpers. MakeUniqueDescription numbers a description that clashes, in any case,
 * with a name in a NameSet or with a reserved name. NameSet holds names under a case-folded key,
 * and each Add counts as its own occurrence. StripDuplicateNumber hides a trailing number only
 * when asked. CleanSectionName and CleanKeyName drop what an INI line cannot carry. Each table of
 * cases runs under SCOPED_TRACE, so a failure names its input.
 */
#include "model/Names.h"

#include <gtest/gtest.h>

#include <cctype>
#include <initializer_list>
#include <map>
#include <random>
#include <string>

namespace tarnwick {
namespace {

// Uses Add rather than Insert, so a name listed twice is held twice, as a removal test needs.
NameSet SetOf(std::initializer_list<const char*> names) {
  NameSet set;
  for (const char* name : names) set.Add(name);
  return set;
}

TEST(Names_MakeUniqueDescription, NumbersClashesAndReservedNames) {
  struct Case {
    const char* name;
    std::initializer_list<const char*> existing;
    const char* expected;
  };
  // The number is appended to the whole text ("Notepad (2)" becomes "Notepad (2) (2)"), starts at
  // 2 and skips numbers already taken ("Menu (2)" taken gives "Menu (3)"). Reserved names such as
  // "Setting" or "menu" are numbered with nothing else present, while "Settings" is not reserved.
  const Case cases[] = {
      {"Notepad", {}, "Notepad"},
      {"Notepad", {"notepad"}, "Notepad (2)"},
      {"NOTEPAD", {"Notepad", "notepad (2)"}, "NOTEPAD (3)"},
      {"Notepad (2)", {"Notepad (2)"}, "Notepad (2) (2)"},
      {"Setting", {}, "Setting (2)"},
      {"menu", {}, "menu (2)"},
      {"Menu", {"Menu (2)"}, "Menu (3)"},
      {"Popup Enabled", {}, "Popup Enabled (2)"},
      {"Menu Column", {}, "Menu Column (2)"},
      {"Settings", {}, "Settings"},
      {"", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MakeUniqueDescription(c.name, SetOf(c.existing)), c.expected);
  }
}

TEST(Names_NameSet, RemovingOneOfTwoEqualNamesKeepsTheOther) {
  // Two spellings of one folded name: the first Remove drops one occurrence and the name is still
  // found, the second empties it.
  NameSet set = SetOf({"Notepad", "NOTEPAD"});
  set.Remove("notepad");
  EXPECT_TRUE(set.Contains("Notepad"));
  set.Remove("Notepad");
  EXPECT_FALSE(set.Contains("Notepad"));
}

// Many names added (some twice, some only when absent) and removed in another order: every name
// left is still found and every name gone is not, whatever slots the removals emptied along the
// way.
TEST(Names_NameSet, AgreesWithACountAfterManyAddsAndRemoves) {
  NameSet set;
  // Mirrors the set: how many times each lower-case name was added and not yet removed.
  std::map<std::string, int> counts;  // by folded name
  const auto folded = [](std::string name) {
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
  };
  std::mt19937 random(7);
  for (int step = 0; step < 20000; ++step) {
    const std::string name = "Item " + std::to_string(random() % 700);
    // Appending "" keeps the name as its lower-case copy, so the set sees the same name in two
    // casings.
    const std::string given = random() % 2 ? name : folded(name) + "";
    if (random() % 4 == 0) {
      // Insert adds only a name not there yet, and says whether it did.
      const bool absent = !counts.contains(folded(name));
      EXPECT_EQ(set.Insert(given), absent) << given;
      if (absent) counts[folded(name)] = 1;
    } else if (random() % 3 != 0) {
      // Replaces the leading "Item"/"item" with "ITEM", a third casing of the same name that Add
      // must count under the same key.
      set.Add(random() % 2 ? given : "ITEM" + given.substr(4));
      ++counts[folded(name)];
    } else {
      set.Remove(given);
      // Removing a name with no count is a no-op in the model, so the set must also ignore it.
      if (auto it = counts.find(folded(name)); it != counts.end() && --it->second == 0)
        counts.erase(it);
    }
  }
  // Every name is asked for in lower case, which also checks that Contains folds case.
  for (int n = 0; n < 700; ++n) {
    const std::string name = "item " + std::to_string(n);
    EXPECT_EQ(set.Contains(name), counts.contains(name)) << name;
  }
}

TEST(Names_StripDuplicateNumber, DropsOnlyATrailingBlankAndNumber) {
  struct Case {
    const char* text;
    const char* hidden;
  };
  // Only a final blank-and-number goes, and only when text comes before the blank. A missing
  // blank, letters, an empty pair, or text after the number keeps everything. Of "(2) (3)" only
  // the last number is dropped.
  const Case cases[] = {
      {"Notepad (2)", "Notepad"},
      {"Separator (12)", "Separator"},
      {"Notepad(2)", "Notepad(2)"},
      {"Notepad (x)", "Notepad (x)"},
      {"A (2) b", "A (2) b"},
      {"A (-1)", "A (-1)"},
      {"A (-2)", "A"},
      {" (2)", " (2)"},
      {"a (2)", "a"},
      {"Notepad ()", "Notepad ()"},
      {"Notepad (2) (3)", "Notepad (2)"},
      {"x (99999999999)", "x (99999999999)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StripDuplicateNumber(c.text, true), c.hidden);
    EXPECT_EQ(StripDuplicateNumber(c.text, false), c.text);
  }
}

TEST(Names_Clean, RemovesWhatAnIniFileCannotCarry) {
  struct Case {
    const char* name;
    const char* section;
    const char* key;
  };
  // The section form only drops line breaks, turns a tab into a blank and trims. The key form also
  // turns "=" into "-" and drops a leading ";" or "[", with the blanks between them ("; [ x"
  // becomes "x").
  const Case cases[] = {
      {"Work", "Work", "Work"},
      {"  Work  ", "Work", "Work"},
      {"a=b", "a=b", "a-b"},
      {";Tools", ";Tools", "Tools"},
      {"[Tools]", "[Tools]", "Tools]"},
      {"line\r\nbreak", "linebreak", "linebreak"},
      {"tab\there", "tab here", "tab here"},
      {"; [ x", "; [ x", "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CleanSectionName(c.name), c.section);
    EXPECT_EQ(CleanKeyName(c.name), c.key);
  }
}

}  // namespace
}  // namespace tarnwick
