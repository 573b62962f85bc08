#include "model/GridEdits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnwick {
namespace {

// Menu 0 of three columns and three rows, with "cr" items (column c, row r) where given,
// and one item of menu 1 in the same cells, which no edit of menu 0 may touch.
class GridEditsTest : public ::testing::Test {
 protected:
  GridEditsTest() {
    menus.Add("Zero", 0, 3, 3);
    menus.Add("One", 1);
  }
  void Fill(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      Item item;
      item.Description = name;
      item.ProgramFile = "x.exe";
      item.IconLocation = "-1";
      item.Column = name[0] - '0';
      item.Row = name[1] - '0';
      table.AddItem(item);
    }
    Item other;
    other.Description = "other";
    other.ProgramFile = "x.exe";
    other.IconLocation = "-1";
    other.MenuId = 1;
    table.AddItem(other);
  }
  // Rows top to bottom, columns left (highest) to right (column 0); "." for a free cell.
  std::string Picture() const {
    std::string picture;
    for (int row = menus.At(0).Rows - 1; row >= 0; --row) {
      for (int column = menus.At(0).Columns - 1; column >= 0; --column) {
        const int i = table.FindItemAt(column, row, 0);
        picture += i < 0 ? std::string(" .") : " " + table.At(static_cast<size_t>(i)).Description;
      }
      picture += " |";
    }
    return picture;
  }

  MenuList menus;
  ItemTable table{menus};
};

TEST_F(GridEditsTest, RemovingARowOrColumnDropsItsItemsAndClosesTheGap) {
  struct Case {
    const char* name;
    bool row;
    int index;
    const char* picture;
  };
  const Case cases[] = {
      {"the middle row", true, 1, " 22 . 02 | 20 10 00 |"},
      {"the bottom row", true, 0, " 22 . 02 | 21 11 . |"},
      {"the top row", true, 2, " 21 11 . | 20 10 00 |"},
      {"the middle column", false, 1, " 22 02 | 21 . | 20 00 |"},
      {"the rightmost column", false, 0, " 22 . | 21 11 | 20 10 |"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    while (table.Count() > 0) table.RemoveAt(0);
    menus.At(0).Columns = menus.At(0).Rows = 3;
    Fill({"00", "10", "20", "11", "21", "02", "22"});
    if (c.row) {
      RemoveRow(table, menus.At(0), c.index);
    } else {
      RemoveColumn(table, menus.At(0), c.index);
    }
    EXPECT_EQ(Picture(), c.picture);
    EXPECT_EQ(table.At(table.Count() - 1).MenuId, 1);
    EXPECT_EQ(table.At(table.Count() - 1).Row, 0);
    // Every item is where the cell index says it is: a new item goes to a free cell.
    Item probe;
    probe.ProgramFile = "p.exe";
    probe.IconLocation = "-1";
    table.AddItem(probe);
    const Item& added = table.At(table.Count() - 1);
    EXPECT_EQ(table.FindItemAt(added.Column, added.Row, 0), static_cast<int>(table.Count() - 1));
  }
}

TEST_F(GridEditsTest, TheLastRowOrColumnLeavesAMenuOfOneCell) {
  menus.At(0).Columns = menus.At(0).Rows = 1;
  Fill({"00"});
  RemoveRow(table, menus.At(0), 0);
  RemoveColumn(table, menus.At(0), 0);
  EXPECT_EQ(menus.At(0).Rows, 1);
  EXPECT_EQ(menus.At(0).Columns, 1);
  EXPECT_EQ(table.FindItemAt(0, 0, 0), -1);
  EXPECT_EQ(table.Count(), 1u);  // menu 1's item
}

// A count never falls below the highest row or column in use plus one, nor below 1, and an
// item past the grid's other count (a hand-edited file) goes with its row or column instead of
// landing on another item when the gap closes.
TEST_F(GridEditsTest, CountsKeepEveryItemInReach) {
  struct Case {
    const char* name;
    std::vector<int> columns, rows;  // counts set before the edit (menu 0 only)
    void (*edit)(ItemTable&, MenuList&);
    int wantColumns, wantRows;
    const char* picture;
  };
  const Case cases[] = {
      {"counts lowered below the items",
       {1},
       {1},
       [](ItemTable& t, MenuList& m) { FitGridToItems(t, m, 0); },
       3,
       3,
       " 22 . 02 | . . . | 20 . 00 |"},
      {"counts of 0",
       {0},
       {-4},
       [](ItemTable& t, MenuList& m) { FitGridToItems(t, m, 0); },
       3,
       3,
       " 22 . 02 | . . . | 20 . 00 |"},
      {"a row removed from a grid too narrow for its items",
       {1},
       {3},
       [](ItemTable& t, MenuList& m) { RemoveRow(t, m.At(0), 0); },
       1,
       2,
       " . . . | 22 . 02 | . . . |"},
      {"a column removed from a grid too low for its items",
       {3},
       {1},
       [](ItemTable& t, MenuList& m) { RemoveColumn(t, m.At(0), 0); },
       2,
       1,
       " . 22 . | . . . | . 20 . |"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    while (table.Count() > 0) table.RemoveAt(0);
    menus.At(0).Columns = menus.At(0).Rows = 3;
    Fill({"00", "20", "02", "22"});
    menus.At(0).Columns = c.columns[0];
    menus.At(0).Rows = c.rows[0];
    c.edit(table, menus);
    EXPECT_EQ(menus.At(0).Columns, c.wantColumns);
    EXPECT_EQ(menus.At(0).Rows, c.wantRows);
    // The picture shows every cell the items could use.
    menus.At(0).Columns = menus.At(0).Rows = 3;
    EXPECT_EQ(Picture(), c.picture);
    for (const Item& item : table.Items()) {
      if (item.MenuId != 0) continue;
      EXPECT_EQ(table.FindItemAt(item.Column, item.Row, 0), table.FindItemById(item.ItemId))
          << item.Description << " shares its cell";
    }
  }
}

TEST_F(GridEditsTest, ADragSwapsAcrossColumnsAndInsertsWithinOne) {
  Fill({"00", "01", "02", "10"});
  DragCell(table, 0, {0, 2}, {0, 0});
  EXPECT_EQ(Picture(), " . . 01 | . . 00 | . 10 02 |");
  DragCell(table, 0, {0, 0}, {1, 0});
  EXPECT_EQ(Picture(), " . . 01 | . . 00 | . 02 10 |");
  DragCell(table, 0, {2, 2}, {0, 2});  // from a free cell: the item comes over
  EXPECT_EQ(Picture(), " 01 . . | . . 00 | . 02 10 |");
}

}  // namespace
}  // namespace tarnwick
