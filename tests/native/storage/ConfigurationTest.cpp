/*
 * Tests that configuration text loaded by a session yields the expected settings, menus and item
 * table, and that saving gives back text in a fixed layout. Each test builds a Loaded fixture,
 * which reads the same text twice. One copy is parsed as an IniFile for the layout queries
 * ShowOptionsAtStart and IsLegacyLayout. The other goes through the session's LoadBytes, and the
 * resulting settings, menu list and item table are exposed as references. Save passes those three
 * to ConfigurationText, so constructing a new Loaded from a save tests a save-and-load round trip,
 * including the conversion of files in the legacy [Order] layout.
 */
#include "storage/Configuration.h"

#include <gtest/gtest.h>

#include "session/Session.h"

#include <string>
#include <vector>

#include "fakes/FakePlatform.h"
#include "fakes/MenuLists.h"
#include "fakes/QuietItemServices.h"

namespace tarnwick {
namespace {

// A configuration loaded by the session's load, as start-up loads it.
struct Loaded {
  // The IniFile is parsed on its own and is not the one the session reads, so the layout queries
  // see the raw text whatever the session's load does with it.
  explicit Loaded(const std::string& text) : file(IniFile::Parse(text)) { session.LoadBytes(text); }
  std::string Save() const { return ConfigurationText(settings, menus, table); }
  // Searches linearly by description and returns the first match. Throwing turns a missing item
  // into a test failure that names the description, instead of a reference to nothing.
  const Item& Named(const std::string& description) const {
    for (const Item& item : table.Items()) {
      if (item.Description == description) return item;
    }
    throw std::runtime_error("no item " + description);
  }

  // Members are initialised in declaration order. The session must come after the fake platform
  // and hotkeys it is built from, and the three references after the session, because they are
  // bound to its accessors during initialisation.
  IniFile file;
  fakes::FakePlatform fake;
  fakes::AcceptingHotkeys hotkeys;
  Session session{fake.platform, hotkeys};
  const Settings& settings = session.Options();
  const MenuList& menus = session.Menus();
  ItemTable& table = session.Table();
};

// Empty text stands for a file that does not exist. The result is one menu "Tarnwick" with id 0
// and a 1 x 1 grid, no items, the options window shown and the legacy layout reported.
TEST(Configuration_LoadSettings, DefaultsForAMissingFile) {
  Loaded loaded("");
  // A default-constructed Settings supplies the expected trigger flags, so the test does not
  // restate the whole array.
  const Settings defaults;
  EXPECT_TRUE(loaded.settings.Autosave);
  EXPECT_EQ(loaded.settings.Sensitive, 2);
  EXPECT_EQ(loaded.settings.MenuFont.Face, "MS Sans Serif");
  EXPECT_EQ(loaded.settings.MenuFont.Size, 8);
  EXPECT_EQ(loaded.settings.Highlight, 0x800000u);
  EXPECT_EQ(loaded.settings.TriggerEnabled, defaults.TriggerEnabled);
  EXPECT_TRUE(ShowOptionsAtStart(loaded.file));
  EXPECT_TRUE(IsLegacyLayout(loaded.file));
  EXPECT_EQ(testing_support::NamesOf(loaded.menus), std::vector<std::string>{"Tarnwick"});
  EXPECT_EQ(testing_support::IdsOf(loaded.menus), std::vector<int>{0});
  EXPECT_EQ(testing_support::ColumnsOf(loaded.menus), std::vector<int>{1});
  EXPECT_EQ(testing_support::RowsOf(loaded.menus), std::vector<int>{1});
  EXPECT_EQ(loaded.table.Count(), 0u);
}

TEST(Configuration_LoadSettings, ReadsValuesWhateverTheCaseOfTheKeys) {
  // Section and key names match whatever their case. "FontSize=x" is not a number, so it keeps the
  // default size of 8.
  Loaded loaded(
      "[Setting]\r\nVersion=3.0\r\nautosave=0\r\nSensitive=7\r\nFont=Tahoma\r\nFontSize=x\r\n"
      "Background=0x00FF00\r\n[popup enabled]\r\nbottom right=0\r\nTOP=1\r\n[Popup]\r\nTop=4\r\n");
  EXPECT_FALSE(loaded.settings.Autosave);
  EXPECT_EQ(loaded.settings.Sensitive, 7);
  EXPECT_EQ(loaded.settings.MenuFont.Face, "Tahoma");
  EXPECT_EQ(loaded.settings.MenuFont.Size, 8);  // not a number: the window font's size
  EXPECT_EQ(loaded.settings.Background, 0x00FF00u);
  // The trigger arrays follow the order in which the save writes the [Popup Enabled] keys: Bottom
  // Right is 0, Top is 7 and Tray Left Click is 8. Index 8 is absent here and keeps its default of
  // on.
  EXPECT_FALSE(loaded.settings.TriggerEnabled[0]);
  EXPECT_TRUE(loaded.settings.TriggerEnabled[7]);
  EXPECT_TRUE(loaded.settings.TriggerEnabled[8]);  // default kept
  EXPECT_EQ(loaded.settings.TriggerMenuIds[7], 4);
  // Version 3.0 is not the legacy layout, yet the options window is still shown, because only the
  // text "2.0" hides it.
  EXPECT_TRUE(ShowOptionsAtStart(loaded.file));
  EXPECT_FALSE(IsLegacyLayout(loaded.file));
}

// An absent key keeps its default, and so does "x", which is not a number. "2" counts as on
// because it is non-zero. Every case is also saved and reloaded, so the save must write both keys.
TEST(Configuration_LoadSettings, TheTriggerGuardsDefaultToOnAndEveryMonitorToOff) {
  struct Case {
    const char* text;
    bool fullscreenGuard;
    bool allMonitors;
  };
  const Case cases[] = {
      {"[Setting]\nVersion=2.0\nSensitive=1\n", true, false},  // written before they existed
      {"[Setting]\nVersion=2.0\nFullscreen Guard=0\nAll Monitors=1\n", false, true},
      {"[Setting]\nVersion=2.0\nfullscreen guard=x\nALL MONITORS=2\n", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Loaded loaded(c.text);
    EXPECT_EQ(loaded.settings.FullscreenGuard, c.fullscreenGuard);
    EXPECT_EQ(loaded.settings.AllMonitors, c.allMonitors);
    Loaded again(loaded.Save());
    EXPECT_EQ(again.settings.FullscreenGuard, c.fullscreenGuard);
    EXPECT_EQ(again.settings.AllMonitors, c.allMonitors);
  }
}

// The version is compared as trimmed text, not as a number. "2.00" therefore still shows the
// options window, yet it is not legacy. A missing Version and "1.0" are both legacy.
TEST(Configuration_LoadSettings, OnlyVersionTwoHidesTheOptionsWindow) {
  struct Case {
    const char* text;
    bool shown;
    bool legacy;
  };
  const Case cases[] = {
      {"[Setting]\nVersion=2.0\n", false, false},
      {"[Setting]\nVersion=1.0\n", true, true},
      {"[Setting]\nVersion=2.00\n", true, false},
      {"[Setting]\nVersion= 2.0 \n", false, false},
      {"[Setting]\n", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const IniFile file = IniFile::Parse(c.text);
    EXPECT_EQ(ShowOptionsAtStart(file), c.shown);
    EXPECT_EQ(IsLegacyLayout(file), c.legacy);
  }
}

// [Menu] maps names to ids 0 and 3. [NoExec] has no Exec key and [EmptyExec] has an empty one, so
// neither becomes an item; that leaves 4 items. [Setting (2)] is an item, because only [Setting]
// holds settings.
TEST(Configuration_LoadMenus, TypeChainsColourDefaultsAndExactCaseGridKeys) {
  Loaded loaded(
      "[Setting]\nVersion=2.0\nText=255\n"
      "[Menu]\nTarnwick=0\nNew Menu=3\n"
      "[Menu Column]\nTarnwick=2\nnew menu=5\n"
      "[Menu Row]\nTarnwick=0\nNew Menu=2\n"
      "[First]\nExec=a.exe\n"
      "[Work]\nExec=b.exe\nType=3\nColor=65280\n"
      "[Follower]\nExec=c.exe\nRow=1\n"
      "[NoExec]\nPara=x\n"
      "[EmptyExec]\nExec=\n"
      "[Setting (2)]\nExec=d.exe\n");
  // Grid keys match the menu name in exact case only, so "new menu" is ignored and New Menu gets
  // one column.
  EXPECT_EQ(testing_support::ColumnsOf(loaded.menus),
            (std::vector<int>{2, 1}));  // "new menu" is not "New Menu"
  EXPECT_EQ(testing_support::RowsOf(loaded.menus),
            (std::vector<int>{1, 3}));  // 0 is no size; grown by items
  ASSERT_EQ(loaded.table.Count(), 4u);
  EXPECT_EQ(loaded.Named("First").MenuId, 0);
  EXPECT_EQ(loaded.Named("First").ItemColor, 255u);  // the Text colour, not white
  // "Type=3" puts Work in menu 3. Follower has no Type and inherits the menu of the item before it
  // in the file.
  EXPECT_EQ(loaded.Named("Work").MenuId, 3);
  EXPECT_EQ(loaded.Named("Work").ItemColor, 65280u);
  EXPECT_EQ(loaded.Named("Follower").MenuId, 3);  // joins the menu of the item before it
  EXPECT_EQ(loaded.Named("Follower").Row, 1);
  // Setting (2) gives no row, so it takes the first free row of column 0 in menu 3. Work holds row
  // 0 and Follower row 1, so it lands on row 2, and the menu's Rows grows from 2 to 3.
  EXPECT_EQ(loaded.Named("Setting (2)").MenuId, 3);
  EXPECT_EQ(loaded.Named("Setting (2)").Row, 2);  // rows 0 and 1 of its column are taken
}

// Menu A has no [Menu Column] entry and falls back to Setting's Column=3. B uses its own 2. Row=-2
// is no size, so both menus get one row.
TEST(Configuration_LoadMenus, GridSizesFallBackToTheOldSettingKeys) {
  Loaded loaded("[Setting]\nVersion=2.0\nColumn=3\nRow=-2\n[Menu]\nA=0\nB=1\n[Menu Column]\nB=2\n");
  EXPECT_EQ(testing_support::ColumnsOf(loaded.menus), (std::vector<int>{3, 2}));
  EXPECT_EQ(testing_support::RowsOf(loaded.menus), (std::vector<int>{1, 1}));
}

// The legacy loader turns an Order value v among n items into row n-1-v. With 3 items, A=0 becomes
// row 2 and C=2 becomes row 0. NoExec has no section and adds nothing.
TEST(Configuration_LoadLegacyMenus, OrderValuesCountFromTheTop) {
  Loaded loaded(
      "[Order]\nA=0\nB=1\nC=2\nNoExec=3\n"
      "[A]\nExec=a.exe\nIcon=5\n[B]\nExec=b.exe\n[C]\nExec=c.exe\nIndex=2\nIcon=x.dll\n");
  ASSERT_EQ(loaded.table.Count(), 3u);
  EXPECT_EQ(loaded.Named("A").Row, 2);
  EXPECT_EQ(loaded.Named("B").Row, 1);
  EXPECT_EQ(loaded.Named("C").Row, 0);
  // A numeric Icon on its own sets ImageIndex. An Index key, here beside an icon file, sets
  // IconIndex.
  EXPECT_EQ(loaded.Named("A").ImageIndex, 5);
  EXPECT_EQ(loaded.Named("C").IconIndex, 2);
  EXPECT_EQ(testing_support::RowsOf(loaded.menus), std::vector<int>{3});
  // Without a Text setting, legacy items get window mode 1 and white, 0xFFFFFF.
  EXPECT_EQ(loaded.Named("B").WindowMode, 1);
  EXPECT_EQ(loaded.Named("B").ItemColor, 0xFFFFFFu);
}

// Duplicate, non-numeric and out-of-range Order values drop no item. All four are loaded, and the
// single menu grows to 4 rows.
TEST(Configuration_LoadLegacyMenus, DuplicateAndMissingOrderValuesStillLoadEveryItem) {
  Loaded loaded(
      "[Order]\nA=1\nB=1\nC=x\nD=9\n[A]\nExec=a\n[B]\nExec=b\n[C]\nExec=c\n[D]\nExec=d\n");
  EXPECT_EQ(loaded.table.Count(), 4u);
  EXPECT_EQ(testing_support::RowsOf(loaded.menus), std::vector<int>{4});
}

// In the legacy layout [Menu] is an ordinary item section. It is stored with the description "Menu
// (2)", and the menu list keeps only the default menu.
TEST(Configuration_LoadLegacyMenus, AMenuSectionOfALegacyFileIsAnItem) {
  Loaded loaded("[Order]\nMenu=0\n[Menu]\nExec=m.exe\n");
  EXPECT_EQ(testing_support::NamesOf(loaded.menus), std::vector<std::string>{"Tarnwick"});
  ASSERT_EQ(loaded.table.Count(), 1u);
  EXPECT_EQ(loaded.table.At(0).Description, "Menu (2)");
  EXPECT_EQ(loaded.table.At(0).ProgramFile, "m.exe");
}

// The save writes every setting key in a fixed order and drops the unknown "Extra" and the old
// Setting "Column". The item whose Exec is exactly "Empty" is not written, but it still took row 1
// of menu 2, so Work's row count becomes 2. "empty" in lower case is an ordinary item and is
// saved.
TEST(Configuration_Save, WritesTheWholeFileInItsFixedOrder) {
  Loaded loaded(
      "[Setting]\nVersion=2.0\nAutosave=0\nColumn=4\nExtra=dropped\n"
      "[Menu]\nTarnwick=0\nWork=2\n[Menu Column]\nTarnwick=1\nWork=2\n[Menu "
      "Row]\nTarnwick=1\nWork=1\n"
      "[Popup Enabled]\nTop=1\n[Popup]\nTop=2\n"
      "[Editor]\nExec=C:\\edit.exe\nStart=C:\\\nPara=\"\"C:\\My "
      "Files\\a.txt\"\"\nMode=2\nIcon=Default Icon\n"
      "Mod=3\nKeyCode=116\nDisable=1\nColor=255\nType=2\n"
      "[Marker]\nExec=Empty\n[Lower]\nExec=empty\nColumn=1\nType=2\n");
  const std::string expected =
      "[Setting]\r\nVersion=2.0\r\nLanguage=\r\nStartup=1\r\nAutosave=0\r\nTray Menu=1\r\nHide Dup "
      "No=1\r\n"
      "Get Shortcut=1\r\nTarnwik=1\r\nExclude Corners=1\r\nSensitive=2\r\nFullscreen Guard=1\r\n"
      "All Monitors=0\r\nFont=MS Sans Serif\r\n"
      "Italic=0\r\nBold=0\r\nFontSize=8\r\nBackground=0\r\nText=16777215\r\nHighlight=8388608\r\n"
      "HighlightText=65535\r\n"
      "\r\n[Menu]\r\nTarnwick=0\r\nWork=2\r\n"
      "\r\n[Menu Column]\r\nTarnwick=1\r\nWork=2\r\n"
      "\r\n[Menu Row]\r\nTarnwick=1\r\nWork=2\r\n"  // the free-cell marker took a row
      "\r\n[Popup Enabled]\r\nBottom Right=1\r\nTop Right=0\r\nBottom Left=0\r\nTop "
      "Left=0\r\nRight=0\r\n"
      "Left=0\r\nBottom=0\r\nTop=1\r\nTray Left Click=1\r\nTray Right Click=0\r\n"
      "\r\n[Popup]\r\nBottom Right=0\r\nTop Right=0\r\nBottom Left=0\r\nTop Left=0\r\nRight=0\r\n"
      "Left=0\r\nBottom=0\r\nTop=2\r\nTray Left Click=0\r\nTray Right Click=0\r\n"
      "\r\n[Editor]\r\nExec=C:\\edit.exe\r\nStart=C:\\\r\nPara=\"\"C:\\My "
      "Files\\a.txt\"\"\r\nMode=2\r\n"
      "Icon=Default "
      "Icon\r\nIndex=-1\r\nMod=3\r\nKeyCode=116\r\nDisable=1\r\nColor=255\r\nColumn=0\r\n"
      "Row=0\r\nType=2\r\n"
      "\r\n[Lower]\r\nExec=empty\r\nStart=\r\nPara=\r\nMode=1\r\nIcon=Default "
      "Icon\r\nIndex=-1\r\nMod=0\r\n"
      "KeyCode=0\r\nDisable=0\r\nColor=16777215\r\nColumn=1\r\nRow=0\r\nType=2\r\n"
      "\r\n; end of Tarnwick.ini\r\n";
  EXPECT_EQ(loaded.Save(), expected);
}

// The first save of a legacy file must produce the current layout: Version 2.0, no [Order], the
// default menu with 3 rows, and each item in column 0 and menu 0 with its converted row. Saving
// the reloaded file again must give the same text.
TEST(Configuration_Save, ALegacyFileIsConvertedToTheCurrentLayout) {
  Loaded legacy("[Order]\nA=0\nB=1\nC=2\n[A]\nExec=a.exe\n[B]\nExec=b.exe\n[C]\nExec=c.exe\n");
  const std::string saved = legacy.Save();
  Loaded current(saved);
  EXPECT_FALSE(IsLegacyLayout(current.file));
  EXPECT_FALSE(current.file.HasSection("Order"));
  EXPECT_EQ(current.file.ReadString("Setting", "Version", ""), "2.0");
  EXPECT_EQ(current.file.ReadInt("Menu", "Tarnwick", -1), 0);
  EXPECT_EQ(current.file.ReadInt("Menu Row", "Tarnwick", -1), 3);
  // Rows follow the legacy rule n-1-v: A=0 becomes 2 and C=2 becomes 0.
  for (const auto& [name, row] : {std::pair{"A", 2}, {"B", 1}, {"C", 0}}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(current.file.ReadInt(name, "Column", -1), 0);
    EXPECT_EQ(current.file.ReadInt(name, "Row", -1), row);
    EXPECT_EQ(current.file.ReadInt(name, "Type", -1), 0);
  }
  EXPECT_EQ(current.Save(), saved);
}

// Descriptions become section names and parameters become values. Blanks at the ends, quotes,
// brackets, leading semicolons, tabs, "=", non-ASCII text and a 5000-character value must all come
// back unchanged. Items are compared by index, so the reload must also keep table order.
TEST(Configuration_Save, AwkwardValuesAndNamesSurviveASaveAndALoad) {
  Loaded original("[Setting]\nVersion=2.0\n[Menu]\nTarnwick=0\n");
  const std::string longParameters(5000, 'p');
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Quoted", "\"C:\\My Files\\a.txt\""},
      {"Blanks", "  padded  "},
      {"Half quote", "\"open"},
      {"Single quotes", "'x'"},
      {"Long", longParameters},
      {"Chinese 文件", "C:\\资料\\报告.txt"},
      {"a]b", "value=with=equals"},
      {"[Bracket", ";not a comment"},
      {";Semicolon", "x"},
      {"Tab\tName", "\ttabbed\t"},
  };
  for (const auto& [description, parameters] : cases) {
    Item item;
    item.Description = description;
    item.ProgramFile = "C:\\" + description + ".exe";
    item.Parameters = parameters;
    original.table.AddItem(item);
  }
  const std::string saved = original.Save();
  Loaded reloaded(saved);
  ASSERT_EQ(reloaded.table.Count(), original.table.Count());
  for (size_t i = 0; i < original.table.Count(); ++i) {
    SCOPED_TRACE(original.table.At(i).Description);
    EXPECT_EQ(reloaded.table.At(i).Description, original.table.At(i).Description);
    EXPECT_EQ(reloaded.table.At(i).ProgramFile, original.table.At(i).ProgramFile);
    EXPECT_EQ(reloaded.table.At(i).Parameters, original.table.At(i).Parameters);
  }
  EXPECT_EQ(reloaded.Save(), saved);
}

// Values outside the usual ranges are kept, not clamped: a negative Text, an all-bits Highlight, a
// negative Color, which wraps to a large unsigned value, a negative Mod, and Type=7 pointing at
// menu M. A second save must equal the first.
TEST(Configuration_Save, ColoursAndNumbersOutsideTheUsualRangeReadBackAsThemselves) {
  Loaded loaded(
      "[Setting]\nVersion=2.0\nText=-1\nHighlight=0xFFFFFFFF\n[Menu]\nM=7\n"
      "[I]\nExec=x\nColor=-5\nType=7\nMod=-3\n");
  const std::string saved = loaded.Save();
  Loaded reloaded(saved);
  EXPECT_EQ(reloaded.settings.Text, loaded.settings.Text);
  EXPECT_EQ(reloaded.settings.Highlight, 0xFFFFFFFFu);
  EXPECT_EQ(reloaded.Named("I").ItemColor, static_cast<Color>(-5));
  EXPECT_EQ(reloaded.Named("I").HotkeyModifiers, -3);
  EXPECT_EQ(reloaded.Save(), saved);
}

}  // namespace
}  // namespace tarnwick
