#include "model/ItemTable.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "fakes/MenuLists.h"

namespace tarnwick {
namespace {

using testing_support::ColumnsOf;
using testing_support::RowsOf;

class ItemTableTest : public ::testing::Test {
 protected:
  ItemTableTest() {
    menus.Add("Tarnwick", 0);
    menus.Add("Work", 3);
  }

  static Item Make(const std::string& description, int column, int row, int menuId = 0) {
    Item item;
    item.Description = description;
    item.ProgramFile = "C:\\Windows\\notepad.exe";
    item.IconLocation = "Default Icon";
    item.Column = column;
    item.Row = row;
    item.MenuId = menuId;
    return item;
  }

  MenuList menus;
  ItemTable table{menus};
};

TEST_F(ItemTableTest, AddItem_StacksIntoTheFirstFreeRowAndGrowsTheMenu) {
  for (const char* name : {"A", "B", "C"}) table.AddItem(Make(name, 0, 0));
  EXPECT_EQ(table.At(0).Row, 0);
  EXPECT_EQ(table.At(1).Row, 1);
  EXPECT_EQ(table.At(2).Row, 2);
  EXPECT_EQ(menus.At(0).Rows, 3);
}

TEST_F(ItemTableTest, AddItem_BeyondTheRowCountGrowsTheMenuToThatRow) {
  menus.Find(3)->Rows = 3;
  table.AddItem(Make("Far", 0, 5, 3));
  EXPECT_EQ(table.At(0).Row, 5);
  EXPECT_EQ(RowsOf(menus), (std::vector<int>{1, 6}));
}

TEST_F(ItemTableTest, AddItem_NegativeCellBecomesZero) {
  table.AddItem(Make("A", -1, -4));
  EXPECT_EQ(table.At(0).Column, 0);
  EXPECT_EQ(table.At(0).Row, 0);
}

// Requests past cell 999 are brought down to it; an item of a menu id that names no menu keeps
// its cell (in a grid of its own) and grows no menu.
TEST(ItemTableBounds, AddItem_CapsRequestsAndLeavesMenusAloneForUnknownMenuIds) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> requests;  // (column, row) of items added in turn
    int menuId;
    std::vector<std::pair<int, int>> cells;  // where they land
    int rowsOfMenu0, rowsOfMenu3;
  };
  const Case cases[] = {
      {"in range", {{2, 998}}, 0, {{2, 998}}, 999, 1},
      {"at the cap", {{999, 999}}, 0, {{999, 999}}, 1000, 1},
      {"past the cap", {{1000, 65535}}, 0, {{999, 999}}, 1000, 1},
      {"overflowing",
       {{INT32_MAX, INT32_MAX}, {INT32_MAX, INT32_MAX}},
       0,
       {{999, 999}, {999, 1000}},
       1001,
       1},
      {"other menu", {{0, 4000}}, 3, {{0, 999}}, 1, 1000},
      {"no such menu", {{0, 10}}, 7, {{0, 10}}, 1, 1},
      {"no such menu, same cell twice", {{0, 10}, {0, 10}}, 7, {{0, 10}, {0, 11}}, 1, 1},
      {"no such menu, past the cap", {{5, INT32_MAX}}, 7, {{5, 999}}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuList menus;
    menus.Add("Tarnwick", 0);
    menus.Add("Work", 3);
    ItemTable table{menus};
    for (const auto& [column, row] : c.requests) {
      Item item;
      item.Description = "Item";
      item.ProgramFile = "C:\\Windows\\notepad.exe";
      item.IconLocation = "1";
      item.Column = column;
      item.Row = row;
      item.MenuId = c.menuId;
      table.AddItem(item);
    }
    ASSERT_EQ(table.Count(), c.cells.size());
    for (size_t i = 0; i < c.cells.size(); ++i) {
      EXPECT_EQ(table.At(i).Column, c.cells[i].first);
      EXPECT_EQ(table.At(i).Row, c.cells[i].second);
      EXPECT_EQ(table.At(i).MenuId, c.menuId);
    }
    EXPECT_EQ(RowsOf(menus), (std::vector<int>{c.rowsOfMenu0, c.rowsOfMenu3}));
    EXPECT_EQ(ColumnsOf(menus), (std::vector<int>{1, 1}));
  }
}

// Moves and removals free rows that a filled column had; later items must find them.
TEST_F(ItemTableTest, AddItem_FindsRowsFreedInAFilledColumn) {
  for (const char* name : {"A", "B", "C", "D"}) table.AddItem(Make(name, 0, 0));
  table.RemoveItemAt(0, 1, 0);  // B
  table.MoveItem(2, 1, 0);      // D from row 3 to column 1
  table.AddItem(Make("E", 0, 0));
  table.AddItem(Make("F", 0, 0));
  table.AddItem(Make("G", 0, 2));
  EXPECT_EQ(table.At(3).Description, "E");
  EXPECT_EQ(table.At(3).Row, 1);
  EXPECT_EQ(table.At(4).Row, 3);
  EXPECT_EQ(table.At(5).Row, 4);
}

TEST_F(ItemTableTest, AddItem_NeverLandsOnAnOccupiedCellAfterTheRowCountWasLowered) {
  table.AddItem(Make("A", 0, 0));
  table.AddItem(Make("B", 0, 0));
  table.AddItem(Make("C", 0, 0));
  menus.At(0).Rows = 1;  // as a negative count of new rows leaves it
  table.AddItem(Make("D", 0, 1));
  EXPECT_EQ(table.At(3).Row, 3);
  EXPECT_EQ(menus.At(0).Rows, 4);
}

TEST_F(ItemTableTest, AddItem_OtherMenusAndColumnsDoNotBlockACell) {
  table.AddItem(Make("A", 0, 0, 0));
  table.AddItem(Make("B", 0, 0, 3));
  table.AddItem(Make("C", 1, 0, 0));
  EXPECT_EQ(table.At(1).Row, 0);
  EXPECT_EQ(table.At(2).Row, 0);
}

TEST_F(ItemTableTest, AddItem_UnknownMenuIdKeepsItsCellAndGrowsNoMenu) {
  table.AddItem(Make("A", 0, 4, 42));
  EXPECT_EQ(RowsOf(menus), (std::vector<int>{1, 1}));
  EXPECT_EQ(table.At(0).Row, 4);
  EXPECT_EQ(table.At(0).MenuId, 42);
}

TEST_F(ItemTableTest, AddItem_DescriptionsAreUniqueAndCleaned) {
  table.AddItem(Make("Setting", 0, 0));
  table.AddItem(Make("Notepad", 0, 0));
  table.AddItem(Make("notepad (2)", 0, 0));
  table.AddItem(Make("NOTEPAD", 0, 0));
  table.AddItem(Make("  Spaced\r\n ", 0, 0));
  EXPECT_EQ(table.At(0).Description, "Setting (2)");
  EXPECT_EQ(table.At(3).Description, "NOTEPAD (3)");
  EXPECT_EQ(table.At(4).Description, "Spaced");

  table.RemoveItemAt(0, 1, 0);  // Notepad
  table.AddItem(Make("Notepad", 0, 0));
  EXPECT_EQ(table.Items().back().Description, "Notepad");
}

TEST_F(ItemTableTest, FindItemAt_ReturnsTheLowestPositionOfACell) {
  table.AddItem(Make("A", 0, 0));
  table.AddItem(Make("B", 0, 0));
  table.AddItem(Make("C", 0, 0));
  table.MoveItem(2, 0, 1);  // C now shares B's cell
  EXPECT_EQ(table.FindItemAt(0, 1, 0), 1);
  table.RemoveItemAt(0, 1, 0);
  EXPECT_EQ(table.FindItemAt(0, 1, 0), 1);  // C moved up to position 1
  EXPECT_EQ(table.At(1).Description, "C");
  EXPECT_EQ(table.FindItemAt(0, 2, 0), -1);
  table.RemoveItemAt(0, 2, 0);  // a free cell: nothing happens
  EXPECT_EQ(table.Count(), 2u);
}

TEST_F(ItemTableTest, SwapCellsExchangesColumnsAndRows) {
  table.AddItem(Make("A", 0, 0));
  table.AddItem(Make("B", 1, 2));
  table.SwapCells(0, 1);
  EXPECT_EQ(table.FindItemAt(1, 2, 0), 0);
  EXPECT_EQ(table.FindItemAt(0, 0, 0), 1);
  table.AddItem(Make("C", 1, 2));  // the swapped cell counts as occupied
  EXPECT_EQ(table.At(2).Row, 3);
}

// Many adds, moves, swaps and removals over a few cells (two menus, one of them unknown):
// every cell is found as a scan of the items finds it, and every item added lands on the first
// row of its column that no item holds, whatever slots the removals emptied along the way.
TEST_F(ItemTableTest, CellsAgreeWithAScanAfterManyEdits) {
  constexpr int kMenus[] = {0, 9};
  constexpr int kColumns = 3;
  constexpr int kRows = 12;
  const auto scanFind = [&](int column, int row, int menuId) {
    for (size_t position = 0; position < table.Count(); ++position) {
      const Item& item = table.At(position);
      if (item.MenuId == menuId && item.Column == column && item.Row == row)
        return static_cast<int>(position);
    }
    return -1;
  };
  std::mt19937 random(11);
  for (int step = 0; step < 3000; ++step) {
    const int menuId = kMenus[random() % 2];
    const int column = static_cast<int>(random() % kColumns);
    const int row = static_cast<int>(random() % kRows);
    const unsigned action = random() % 8;
    if (action < 4 || table.Count() < 2) {
      int expected = row;
      while (scanFind(column, expected, menuId) >= 0) ++expected;
      table.AddItem(Make("Item", column, row, menuId));
      ASSERT_EQ(table.At(table.Count() - 1).Row, expected) << "step " << step;
    } else if (action < 6) {
      table.MoveItem(random() % table.Count(), column, row);
    } else if (action == 6) {
      table.SwapCells(random() % table.Count(), random() % table.Count());
    } else {
      table.RemoveAt(random() % table.Count());
    }
    for (int m : kMenus) {
      for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows + 40; ++r)
          ASSERT_EQ(table.FindItemAt(c, r, m), scanFind(c, r, m)) << "step " << step;
      }
    }
  }
}

// The listener hears of every item that comes in, after it has its cell, description and
// id, and of every item that goes, before it goes.
TEST_F(ItemTableTest, TheListenerHearsOfEveryItemAddedAndRemoved) {
  struct Recorder final : ItemTableListener {
    std::vector<std::string> heard;
    void ItemAdded(Item& item) override {
      heard.push_back("+" + item.Description + "#" + std::to_string(item.ItemId) + "@" +
                      std::to_string(item.Row));
      item.ImageIndex = 7;
    }
    void ItemRemoved(const Item& item) override { heard.push_back("-" + item.Description); }
  } recorder;
  ItemTable heard{menus, &recorder};
  heard.AddItem(Make("A", 0, 0));
  heard.AddItem(Make("A", 0, 0));
  heard.RemoveItemAt(0, 0, 0);
  EXPECT_EQ(recorder.heard, (std::vector<std::string>{"+A#0@0", "+A (2)#1@1", "-A"}));
  EXPECT_EQ(heard.At(0).ImageIndex, 7);
}

}  // namespace
}  // namespace tarnwick
