/*
 * Checks the pure layout of a menu window. MenuGrid turns column widths and a row count into a
 * window size, cell rectangles and a hit test. ComputeColumnWidths measures an ItemTable's labels
 * through a fake text measure. PlaceMenu fits a menu of a given size at an anchor inside a screen
 * or monitor rectangle. Columns count from the right and rows from the bottom.
 */
#include "menuwindow/MenuGeometry.h"

#include <gtest/gtest.h>

#include "fakes/FakePlatform.h"

namespace tarnwick {
namespace {

TEST(MenuGeometry, GridOfTwoColumnsAndThreeRows) {
  // With a frame and grooves of 2 and rows of 20, the window is 2 + 150 + 2 + 100 = 254 wide and 3
  // * 20 + 2 = 62 high. WidthAfterColumn gives 0 for the leftmost column, 152 before column 0, and
  // all 254 for -1.
  const MenuGrid grid{{100, 150}, 3};  // column 0 is 100 wide, column 1 (left) 150
  EXPECT_EQ(grid.WidthAfterColumn(1), 0);
  EXPECT_EQ(grid.WidthAfterColumn(0), 152);
  EXPECT_EQ(grid.WidthAfterColumn(-1), 254);
  EXPECT_EQ(grid.WindowSize(), (Size{254, 62}));
  EXPECT_EQ(grid.CellRect({1, 2}), (Rect{2, 2, 148, 19}));     // top-left cell
  EXPECT_EQ(grid.CellRect({0, 0}), (Rect{154, 42, 250, 59}));  // bottom-right cell
}

TEST(MenuGeometry, HitTestBoundaries) {
  const MenuGrid grid{{100, 150}, 3};
  const int h = 62;
  struct Case {
    Point point;
    Cell expected;
  };
  const Case cases[] = {
      // Columns: 1 spans x 3..149, 0 spans 155..251 (strictly inside 2 + left and right - 2).
      {{3, 2}, {1, 2}},
      {{2, 10}, {}},
      {{149, 10}, {1, 2}},
      {{150, 10}, {}},
      {{154, 10}, {}},
      {{155, 10}, {0, 2}},
      {{251, 10}, {0, 2}},
      {{252, 10}, {}},
      {{400, 10}, {}},
      {{-5, 10}, {}},
      // Rows: y 2..60 of a 62-pixel window, 20 apiece from the top row.
      {{10, 1}, {}},
      {{10, 60}, {}},
      {{10, 59}, {1, 0}},
      {{10, 20}, {1, 2}},
      {{10, 21}, {1, 1}},
      {{10, 41}, {1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
    // A point on the frame, in a groove or outside the window gives the empty Cell{}.
    EXPECT_EQ(grid.HitTest(c.point, h), c.expected);
  }
}

TEST(MenuGeometry, ColumnWidthsMeasureLabelsAndSeparatorCaptions) {
  MenuList menus;
  menus.Add("Tarnwick", 0);
  menus.Add("Other", 1);
  ItemTable table(menus);
  auto add = [&](const std::string& description, const std::string& file,
                 const std::string& parameters, int column, int menuId) {
    Item item;
    item.Description = description;
    item.ProgramFile = file;
    item.Parameters = parameters;
    item.IconLocation = "-1";
    item.Column = column;
    item.MenuId = menuId;
    table.AddItem(item);
  };
  add("short", "a.exe", "", 0, 0);                                      // 30 px: the minimum counts
  add("a label of twenty one", "b.exe", "", 1, 0);                      // 126 px
  add("Separator", "SEPARATOR", "a separator caption wide", 2, 0);      // caption 144 px
  add("Separator with long description here", "separator", "x", 3, 0);  // description 216 px
  add("a far wider label in another menu......", "c.exe", "", 0, 1);
  add("outside", "d.exe", "", 7, 0);  // beyond the columns: ignored
  fakes::FakeTextMeasure measure;
  // Each width is the measured label, raised to 50 if smaller, plus 50, so "short" at 30 gives 100
  // and 126 gives 176. Column 2 takes its separator's caption and column 3 its separator's
  // description. The other menu's item and column 7 do not count.
  EXPECT_EQ(ComputeColumnWidths(table, 0, 4, measure, FontSpec{}, kDesignDpi),
            (std::vector<int>{100, 176, 194, 266}));
}

// The same two-column, three-row menu laid out at each DPI: widths from labels measured at it
// ("short" 30 and "a label of twenty one" 126 design pixels), the minimum and padding of 50,
// rows of 20, grooves and frame of 2, all scaled; the hit test on the same grid.
TEST(MenuGeometry, TheLayoutScalesWithTheDpi) {
  MenuList menus;
  menus.Add("Tarnwick", 0);
  ItemTable table(menus);
  for (const auto& [description, column] :
       {std::pair{"short", 0}, std::pair{"a label of twenty one", 1}}) {
    Item item;
    item.Description = description;
    item.ProgramFile = "a.exe";
    item.IconLocation = "-1";
    item.Column = column;
    table.AddItem(item);
  }
  struct Case {
    int dpi;
    std::vector<int> widths;
    Size window;
    Rect topLeft;      // cell (1, 2)
    Rect bottomRight;  // cell (0, 0)
    int column1[2];    // first and last x that hit column 1
    int column0[2];
    int rows[2];       // first and last y that hit a row
    int secondRowTop;  // first y of the middle row
  };
  // At 120 DPI the widths are 126 and 221, the frame and grooves round to 3 and the rows to 25.
  // The window is then 3 + 221 + 3 + 126 = 353 wide and 3 * 25 + 3 = 78 high. At 144 and 192 DPI
  // the rows are 30 and 40.
  const Case cases[] = {
      {96,
       {100, 176},
       {280, 62},
       {2, 2, 174, 19},
       {180, 42, 276, 59},
       {3, 175},
       {181, 277},
       {2, 59},
       21},
      {120,
       {126, 221},
       {353, 78},
       {3, 3, 219, 24},
       {227, 53, 348, 74},
       {4, 220},
       {228, 349},
       {2, 74},
       26},
      {144,
       {150, 264},
       {420, 93},
       {3, 3, 261, 29},
       {270, 63, 414, 89},
       {4, 263},
       {271, 416},
       {3, 89},
       32},
      {192,
       {200, 352},
       {560, 124},
       {4, 4, 348, 38},
       {360, 84, 552, 118},
       {5, 351},
       {361, 555},
       {3, 119},
       42},
  };
  fakes::FakeTextMeasure measure;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dpi);
    const MenuGrid grid{ComputeColumnWidths(table, 0, 2, measure, FontSpec{}, c.dpi), 3, c.dpi};
    EXPECT_EQ(grid.columnWidths, c.widths);
    EXPECT_EQ(grid.WindowSize(), c.window);
    EXPECT_EQ(grid.CellRect({1, 2}), c.topLeft);
    EXPECT_EQ(grid.CellRect({0, 0}), c.bottomRight);

    const int h = c.window.height;
    const int y = c.secondRowTop;
    struct Hit {
      Point point;
      Cell expected;
    };
    const Hit hits[] = {
        {{c.column1[0], y}, {1, 1}},         {{c.column1[0] - 1, y}, {}},
        {{c.column1[1], y}, {1, 1}},         {{c.column1[1] + 1, y}, {}},
        {{c.column0[0], y}, {0, 1}},         {{c.column0[0] - 1, y}, {}},
        {{c.column0[1], y}, {0, 1}},         {{c.column0[1] + 1, y}, {}},
        {{c.column0[0], y - 1}, {0, 2}},     {{c.column0[0], c.rows[0]}, {0, 2}},
        {{c.column0[0], c.rows[0] - 1}, {}}, {{c.column0[0], c.rows[1]}, {0, 0}},
        {{c.column0[0], c.rows[1] + 1}, {}},
    };
    for (const Hit& hit : hits) {
      SCOPED_TRACE(testing::Message() << hit.point.x << "," << hit.point.y);
      EXPECT_EQ(grid.HitTest(hit.point, h), hit.expected);
    }
    // Every cell's highlight lies on it: its bottom-right pixel and its top row hit it.
    for (const Cell cell : {Cell{1, 2}, Cell{0, 0}, Cell{1, 0}, Cell{0, 1}}) {
      const Rect r = grid.CellRect(cell);
      EXPECT_EQ(grid.HitTest({r.left + 1, r.top}, h), cell);
      EXPECT_EQ(grid.HitTest({r.right - 1, r.bottom - 1}, h), cell);
    }
  }
}

TEST(MenuGeometry, PlacementFlipsAtTheEdgesAndPinsAtTheTopLeft) {
  const Size screen{1280, 800};
  struct Case {
    const char* name;
    Point anchor;
    Size menu;
    Point expected;
  };
  // A menu that would overrun an edge ends flush with it: 1280 - 202 = 1078 and 800 - 62 = 738.
  // One larger than the screen is pinned at 0 on that axis, while the other axis keeps the anchor.
  const Case cases[] = {
      {"bottom-right corner", {1279, 799}, {202, 62}, {1078, 738}},
      {"top-left corner", {0, 0}, {202, 62}, {0, 0}},
      {"right edge", {1279, 300}, {202, 62}, {1078, 300}},
      {"just fits", {1078, 738}, {202, 62}, {1078, 738}},
      {"taller than the screen", {600, 799}, {202, 900}, {600, 0}},
      {"wider than the screen", {1279, 0}, {1400, 62}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlaceMenu(c.anchor, c.menu, screen), c.expected);
  }
}

TEST(MenuGeometry, PlacementWithinAMonitorAtNegativeCoordinates) {
  const Rect left{-1920, -200, 0, 880};
  struct Case {
    const char* name;
    Point anchor;
    Size menu;
    Point expected;
  };
  // The same rules use the monitor's own edges. The right edge 0 and the bottom 880 give -202 and
  // 818, and an oversized menu is pinned at -200 or -1920.
  const Case cases[] = {
      {"bottom-right corner", {-1, 879}, {202, 62}, {-202, 818}},
      {"top-left corner", {-1920, -200}, {202, 62}, {-1920, -200}},
      {"taller than the monitor: pinned at its top", {-600, 879}, {202, 1200}, {-600, -200}},
      {"wider than the monitor: pinned at its left", {-1, 0}, {2000, 62}, {-1920, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlaceMenu(c.anchor, c.menu, left), c.expected);
  }
}

}  // namespace
}  // namespace tarnwick
