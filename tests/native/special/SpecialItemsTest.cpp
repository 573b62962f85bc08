/*
 * Tests how special requests become table items and menu size changes, with no dialog involved.
 * LayoutOf is checked as a pure mapping from kind to labels and enabled controls. AddSpecialItems
 * is driven through SmallMenu, which builds a fresh menu list and item table with one occupied
 * cell and applies one request at a time. Added reads back everything after the first item as
 * description, cell, program and parameters, so placement and naming can be compared in one
 * vector.
 */
#include "special/SpecialItems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/MenuLists.h"

namespace tarnwick {
namespace {

using testing_support::ColumnsOf;
using testing_support::RowsOf;

TEST(SpecialLayout, EachKindEnablesItsControls) {
  const LanguageTexts texts;
  struct Case {
    SpecialKind kind;
    SpecialLayout layout;
  };
  // Each layout gives the first label, whether its box is on, the second label, whether its box is
  // on, and whether the colour swatch is on. Only Windows messages use the second box.
  const Case cases[] = {
      {SpecialKind::FakeEmpty, {"Number", true, "No use", false, false}},
      {SpecialKind::NewRow, {"Number", true, "No use", false, false}},
      {SpecialKind::NewColumn, {"Number", true, "No use", false, false}},
      {SpecialKind::WindowsMessage, {"Description", true, "Parameter", true, true}},
      {SpecialKind::Separator, {"Description", true, "No use", false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    const SpecialLayout layout = LayoutOf(c.kind, texts);
    EXPECT_EQ(layout.parameter1, c.layout.parameter1);
    EXPECT_EQ(layout.parameter1Enabled, c.layout.parameter1Enabled);
    EXPECT_EQ(layout.parameter2, c.layout.parameter2);
    EXPECT_EQ(layout.parameter2Enabled, c.layout.parameter2Enabled);
    EXPECT_EQ(layout.colorEnabled, c.layout.colorEnabled);
  }
}

// A one-column menu of three rows with one item, "Notepad", in row 0; menu 3 beside it.
struct SmallMenu {
  SmallMenu() {
    // Menu 0 has one column and three rows. Menu 3 keeps its default sizes, which the later tests
    // show as 1 x 1.
    menus.Add("Tarnwick", 0, 1, 3);
    menus.Add("Work", 3);
    Item notepad;
    notepad.Description = "Notepad";
    notepad.ProgramFile = "C:\\notepad.exe";
    notepad.IconLocation = "1";
    table.AddItem(notepad);
  }
  void Apply(SpecialKind kind, const std::string& first, const std::string& second = "",
             Cell target = {0, 0}, int menuId = 0) {
    // The chosen colour is 0x00FF00 and the text colour 0xFFFFFF, so each test can tell which of
    // the two an item took.
    AddSpecialItems(table, menus, {kind, first, second, 0x00FF00, target, menuId}, 0xFFFFFF);
  }
  std::vector<std::string> Added() const {
    std::vector<std::string> added;
    for (size_t i = 1; i < table.Count(); ++i) {
      const Item& item = table.At(i);
      added.push_back(item.Description + "@" + std::to_string(item.Column) + "," +
                      std::to_string(item.Row) + ":" + item.ProgramFile + "|" + item.Parameters);
    }
    return added;
  }

  MenuList menus;
  // Declared after menus, because the table is built with a reference to it and members are
  // constructed in declaration order.
  ItemTable table{menus};
};

class SpecialItemsTest : public ::testing::Test, public SmallMenu {};

TEST_F(SpecialItemsTest, FakeEmptiesFillTheNextFreeCellsOfTheColumn) {
  Apply(SpecialKind::FakeEmpty, "3");
  // Notepad holds row 0, so three placeholders take rows 1 to 3. Row 3 lies past the three rows,
  // so the menu grows to four.
  EXPECT_EQ(Added(),
            (std::vector<std::string>{"Empty@0,1:|", "Empty (2)@0,2:|", "Empty (3)@0,3:|"}));
  EXPECT_EQ(menus.At(0).Rows, 4);
  EXPECT_EQ(table.At(1).ItemColor, 0xFFFFFFu) << "placeholders take the text colour";
  EXPECT_EQ(table.At(1).WindowMode, 1);
}

TEST_F(SpecialItemsTest, CountsThatAreNoNumberNegativeOrHuge) {
  struct Case {
    SpecialKind kind;
    const char* count;
    size_t items;
    int rows;
    int columns;
  };
  // Counts that are no number or are negative add nothing, and huge ones stop at 1000. That gives
  // 1000 placeholders in rows 1..1000 (1001 rows), 3 + 1000 = 1003 rows, or 1 + 1000 = 1001
  // columns. Shrinking stops at what is in use: -9 rows leaves one row for Notepad's row 0, and -1
  // column leaves the single column.
  const Case cases[] = {
      {SpecialKind::FakeEmpty, "x", 0, 3, 1},
      {SpecialKind::FakeEmpty, "-2", 0, 3, 1},
      {SpecialKind::FakeEmpty, "99999999", 1000, 1001, 1},
      {SpecialKind::NewRow, "2", 0, 5, 1},
      {SpecialKind::NewRow, "x", 0, 3, 1},
      {SpecialKind::NewRow, "-9", 0, 1, 1},
      {SpecialKind::NewRow, "99999999", 0, 1003, 1},
      {SpecialKind::NewColumn, "0", 0, 3, 1},
      {SpecialKind::NewColumn, "2", 0, 3, 3},
      {SpecialKind::NewColumn, "-1", 0, 3, 1},
      {SpecialKind::NewColumn, "99999999", 0, 3, 1001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " with " + c.count);
    // A new SmallMenu for each case, so sizes never carry over from one case to the next.
    SmallMenu fresh;
    fresh.Apply(c.kind, c.count);
    EXPECT_EQ(fresh.table.Count() - 1, c.items);
    EXPECT_EQ(RowsOf(fresh.menus), (std::vector<int>{c.rows, 1}));
    EXPECT_EQ(ColumnsOf(fresh.menus), (std::vector<int>{c.columns, 1}));
  }
}

TEST_F(SpecialItemsTest, FewerRowsStopAtTheHighestRowInUse) {
  Item high;
  high.Description = "High";
  high.ProgramFile = "C:\\high.exe";
  high.IconLocation = "1";
  high.Row = 2;
  table.AddItem(high);
  // With High in row 2 the menu cannot shrink below three rows. After that, +2 makes 5 rows and -1
  // makes 4.
  Apply(SpecialKind::NewRow, "-9");
  EXPECT_EQ(menus.At(0).Rows, 3);
  Apply(SpecialKind::NewRow, "2");
  Apply(SpecialKind::NewRow, "-1");
  EXPECT_EQ(menus.At(0).Rows, 4);
}

TEST_F(SpecialItemsTest, RowsAndColumnsGrowTheDialogsMenuOnlyIfItExists) {
  // Menu 3 grows from 1 x 1 to 3 columns and 5 rows, while menu 0 keeps its sizes.
  Apply(SpecialKind::NewColumn, "2", "", {0, 0}, 3);
  Apply(SpecialKind::NewRow, "4", "", {0, 0}, 3);
  EXPECT_EQ(ColumnsOf(menus), (std::vector<int>{1, 3}));
  EXPECT_EQ(RowsOf(menus), (std::vector<int>{3, 5}));
  // Menu 9 does not exist, so these requests change nothing.
  Apply(SpecialKind::NewColumn, "2", "", {0, 0}, 9);
  Apply(SpecialKind::NewRow, "2", "", {0, 0}, 9);
  EXPECT_EQ(ColumnsOf(menus), (std::vector<int>{1, 3}));
  EXPECT_EQ(RowsOf(menus), (std::vector<int>{3, 5}));
}

TEST_F(SpecialItemsTest, WindowsMessagesAndSeparators) {
  // The target {-1, -1} lies off the grid, yet the item still goes to the next free cell, 0,1.
  // Items aimed at Notepad's occupied {0, 0} do the same.
  Apply(SpecialKind::WindowsMessage, "Close Notepad", "Notepad;;16;0;0", {-1, -1});
  // A blank description falls back to the kind's name. A second item with the same name gets "
  // (2)", as in "Separator (2)".
  Apply(SpecialKind::WindowsMessage, "   ", "Edit;;12;0;0");
  Apply(SpecialKind::Separator, "");
  Apply(SpecialKind::Separator, "Tools");
  EXPECT_EQ(Added(),
            (std::vector<std::string>{
                "Close Notepad@0,1:Send|Notepad;;16;0;0", "Windows Message@0,2:Send|Edit;;12;0;0",
                "Separator@0,3:Separator|", "Separator (2)@0,4:Separator|Tools"}));
  EXPECT_EQ(table.At(1).ItemColor, 0x00FF00u) << "the chosen colour";
  EXPECT_EQ(table.At(4).ItemColor, 0x00FF00u);
  EXPECT_EQ(table.At(1).IconLocation, "Default Icon");
  EXPECT_EQ(table.At(1).HotkeyKey, 0);
}

}  // namespace
}  // namespace tarnwick
